#include "frontend/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "frontend/RendererChoice.h"
#include "frontend/SdlRenderer.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace frontend {

namespace {
// Pixel density the engine calls "one": a phone screen of medium density.
constexpr float BaseDpi = 160;
// The window never opens taller than this share of the screen, so its title bar stays reachable.
constexpr float LargestShareOfScreen = 0.9f;
// Threads that take the window's fresh picture from the system, each a share of its pages.
constexpr std::size_t WarmingHelpers = 4;
// Assumed when the display does not tell its refresh rate.
constexpr int UnknownRefreshRate = 60;

// The events a player makes: keys, the mouse, touches, a wheel, typed text.
bool IsInput(Uint32 type) {
    switch (type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_MULTIGESTURE: return true;
        default: return false;
    }
}

// The GL driver's own name for itself (GL_RENDERER), from the context the renderer just made current;
// empty when the renderer is not GL's.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get && SDL_GL_GetCurrentContext() ? get(GlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace

bool GameWindow::DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

GameWindow::GameWindow(Options options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game watches the stop signals itself
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw NoDisplay(std::string("no display: ") + SDL_GetError());
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && options.height > usable.h * LargestShareOfScreen) {
        float f = usable.h * LargestShareOfScreen / static_cast<float>(options.height);
        options.width = static_cast<int>(options.width * f);
        options.height = static_cast<int>(options.height * f);
    }
    OpenWindow(options.width, options.height);
    // A graphics card draws the game for next to nothing, paced by vsync; a GL driver that draws on the
    // processor costs more to start and to run than SDL's own software renderer.
    const bool device = RendererChoice::GraphicsDevicePresent();
    std::optional<RendererChoice::Trial> trial;
    if (RendererChoice::WorthTrying(options.renderer, device)) {
        trial.emplace();
        _sdl = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        trial->opened = _sdl != nullptr;
        if (_sdl) trial->glRenderer = GlRendererName();
        else trial->failure = SDL_GetError();
    }
    const RendererChoice::Decision decision = RendererChoice::Decide(options.renderer, device, trial);
    if (decision.kind == RendererChoice::Kind::Software) {
        if (trial) {  // a fresh window, without the GL surface the trial may have given it
            if (_sdl) SDL_DestroyRenderer(_sdl);
            SDL_DestroyWindow(_window);
            OpenWindow(options.width, options.height);
        }
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        _sdl = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_sdl) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplay("cannot draw in the window: " + why);
    }
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    std::function<SDL_Surface*()> target;
    if (software) target = [this] {
        WarmedPicture();
        return SDL_GetWindowSurface(_window);
    };
    _renderer = std::make_unique<SdlRenderer>(_sdl, target);
    _rendererNote = "Drawing with the " + decision.reason;
    if (!software && (info.flags & SDL_RENDERER_PRESENTVSYNC)) {
        SDL_DisplayMode mode;
        const int hz = SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : UnknownRefreshRate;
        _vsyncInterval = 1.0 / hz;
        _rendererNote += ", paced by vsync at " + std::to_string(hz) + " Hz";
    }
    SyncSizes();
    if (software) WarmPicture();
}

void GameWindow::WarmPicture() {
    // The window's picture is fresh shared memory, which the first frame would otherwise take from the
    // system page by page as it clears it (8 MB at 1080x1920: about 5 ms). A few helpers touch a share
    // of the pages each, side by side, which takes less than half as long; the pixels stay as they are.
    // (Asking the system for all the pages in one call takes nearly as long as a single helper.)
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface || !surface->pixels) return;
    auto* bytes = static_cast<volatile unsigned char*>(surface->pixels);
    const std::size_t size = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
    const auto page = static_cast<std::size_t>(std::max(4096L, sysconf(_SC_PAGESIZE)));
    const std::size_t pages = (size + page - 1) / page;
    const std::size_t helpers = std::min<std::size_t>({WarmingHelpers, std::max(1u, std::thread::hardware_concurrency()), pages});
    for (std::size_t h = 0; h < helpers; ++h) {
        const std::size_t from = pages * h / helpers * page, to = std::min(size, pages * (h + 1) / helpers * page);
        try {
            _warming.emplace_back([bytes, from, to, page] {
                for (std::size_t i = from; i < to; i += page) bytes[i] = bytes[i];
            });
        } catch (const std::system_error&) {  // no thread to spare: the first frame takes these pages itself
        }
    }
}

void GameWindow::WarmedPicture() {
    // SDL may let go of the picture at any call that pumps events, draws or presents; the helpers are
    // done before one.
    for (std::thread& t : _warming) t.join();
    _warming.clear();
}

void GameWindow::OpenWindow(int width, int height) {
    _window = SDL_CreateWindow("Zentoria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw NoDisplay("cannot open the window: " + why);
    }
    SDL_SetWindowMinimumSize(_window, 240, 240);
}

GameWindow::~GameWindow() {
    WarmedPicture();
    _renderer.reset();
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_window) SDL_DestroyWindow(_window);
    // The whole of SDL: its video start also opened the session bus, which only a full quit closes.
    SDL_Quit();
}

Renderer& GameWindow::renderer() {
    WarmedPicture();
    return *_renderer;
}

void GameWindow::Present() {
    WarmedPicture();
    SDL_RenderPresent(_sdl);
    if (_firstShown > 0) return;
    _firstShown = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (_afterFirstFrame) std::exchange(_afterFirstFrame, nullptr)();
}

double GameWindow::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

void GameWindow::WaitUntil(double seconds) {
    // Sleeps until the time or the player's next input, whichever comes first, so that a slow pace
    // never delays an answer. The whole wait is a sleep: spinning the last millisecond for an even
    // pace would cost more than the drawing of an idle frame.
    for (double left = seconds - Now(); left > 0; left = seconds - Now()) {
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000)))) return;
    }
}

void GameWindow::OnAudible(std::function<void(bool)> listener) {
    _onAudible = std::move(listener);
    TellAudible();
}

void GameWindow::TellAudible() {
    if (_onAudible) _onAudible(!_hidden && _focused);
}

void GameWindow::SyncSizes() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_sdl, &pw, &ph);
    _input.SetSizes(ww, wh, pw, ph);
    float density = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.f;
    // A new pixel density needs the art painted again at its new size.
    if (_density != 0 && std::fabs(density - _density) > 1e-3f) _renderer->Forget();
    _density = density;
    zt::Screen::Set(pw, ph, BaseDpi * density);
}

bool GameWindow::Poll() {
    // Pumping events can replace the picture (a window manager resizing the new window), so the
    // helpers touching its pages are done first.
    WarmedPicture();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _lastInput = Now();  // the player came back to the game
                    zt::Application::NotifyFocus(true);
                    _focused = true;
                    TellAudible();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    zt::Application::NotifyFocus(false);
                    _focused = false;
                    TellAudible();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (!_hidden) zt::Application::NotifyPause(true);
                    _hidden = true;
                    TellAudible();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (_hidden) zt::Application::NotifyPause(false);
                    _hidden = false;
                    TellAudible();
                    SyncSizes();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: SyncSizes(); break;
                case SDL_WINDOWEVENT_CLOSE: return false;
                default: break;
            }
            continue;
        }
        if (IsInput(e.type)) _lastInput = Now();
        switch (_input.Handle(e)) {
            case InputMapper::Action::Quit: return false;
            case InputMapper::Action::ToggleFullscreen: {
                WarmedPicture();
                bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                SyncSizes();
                break;
            }
            case InputMapper::Action::None: break;
        }
    }
    return true;
}

}  // namespace frontend
