// The baseline of the start-up measurement: the least an SDL program does to show the game's window.
// It opens the window as the game does (the same hints, flags and size, kept within nine tenths of the
// screen's height, and the same choice between the accelerated and the software renderer), clears it,
// presents that one frame and ends.
//
//   zentoria_first_frame [WIDTHxHEIGHT] [--renderer auto|software|accelerated]
//
// On standard output it writes the wall clock when the frame was presented, in seconds since the epoch
// ("first frame shown at 1766581234.567890"), as `zentoria play --frames N` does on standard error, so
// that scripts/bench-startup can time both from their launch; /usr/bin/time gives both peak memories.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "frontend/RendererChoice.h"

namespace {

using frontend::RendererChoice;

bool ParseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "zentoria_first_frame: %s\n", why.c_str());
    return 1;
}

SDL_Window* OpenWindow(int w, int h) {
    SDL_Window* window = SDL_CreateWindow("Zentoria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) SDL_SetWindowMinimumSize(window, 240, 240);
    return window;
}

// The GL driver's name for itself, from the context the accelerated renderer made current.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get && SDL_GL_GetCurrentContext() ? get(0x1F01) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

int main(int argc, char** argv) {
    int w = 540, h = 960;
    RendererChoice::Wish wish = RendererChoice::Wish::Automatic;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc) {
            const auto parsed = RendererChoice::Parse(argv[++i]);
            if (!parsed) {
                std::fprintf(stderr, "zentoria_first_frame: --renderer wants auto, software or accelerated\n");
                return 2;
            }
            wish = *parsed;
        } else if (!ParseSize(argv[i], w, h)) {
            std::fprintf(stderr, "zentoria_first_frame: wants [WIDTHxHEIGHT] [--renderer auto|software|accelerated]\n");
            return 2;
        }
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(std::string("no display: ") + SDL_GetError());
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && h > usable.h * 0.9f) {
        const float f = usable.h * 0.9f / static_cast<float>(h);
        w = static_cast<int>(w * f);
        h = static_cast<int>(h * f);
    }
    SDL_Window* window = OpenWindow(w, h);
    if (!window) return Fail(std::string("cannot open the window: ") + SDL_GetError());
    SDL_Renderer* renderer = nullptr;
    const bool device = RendererChoice::GraphicsDevicePresent();
    std::optional<RendererChoice::Trial> trial;
    if (RendererChoice::WorthTrying(wish, device)) {
        trial.emplace();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        trial->opened = renderer != nullptr;
        if (renderer) trial->glRenderer = GlRendererName();
        else trial->failure = SDL_GetError();
    }
    if (RendererChoice::Decide(wish, device, trial).kind == RendererChoice::Kind::Software) {
        if (trial) {
            if (renderer) SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(window);
            window = OpenWindow(w, h);
            if (!window) return Fail(std::string("cannot open the window: ") + SDL_GetError());
        }
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) return Fail(std::string("cannot draw in the window: ") + SDL_GetError());
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 60, 80, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto shown = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::printf("first frame shown at %.6f\n", shown);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
