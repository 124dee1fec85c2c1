#include "frontend/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "frontend/SceneDrawer.h"
#include "frontend/SdlRenderer.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace frontend {

Offscreen::Offscreen(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
    _sdl = SDL_CreateSoftwareRenderer(_surface);
    if (!_sdl) {
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
    }
    _renderer = std::make_unique<SdlRenderer>(_sdl, [this] { return _surface; });
    _drawer = std::make_unique<SceneDrawer>();
}

Offscreen::~Offscreen() {
    _renderer.reset();
    SDL_DestroyRenderer(_sdl);
    SDL_FreeSurface(_surface);
}

int Offscreen::width() const { return _surface->w; }
int Offscreen::height() const { return _surface->h; }

void Offscreen::UseAsScreen() const { zt::Screen::Set(_surface->w, _surface->h); }

void Offscreen::Draw() {
    UseAsScreen();
    _drawer->Draw(*_renderer);
    SDL_RenderPresent(_sdl);
}

std::vector<std::uint32_t> Offscreen::Pixels() const {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(_surface->w) * _surface->h);
    SDL_LockSurface(_surface);
    for (int y = 0; y < _surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        std::copy_n(row, _surface->w, out.begin() + static_cast<std::ptrdiff_t>(y) * _surface->w);
    }
    SDL_UnlockSurface(_surface);
    return out;
}

bool Offscreen::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface, file.string().c_str()) != 0) {
        zt::Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Offscreen::Summary> Offscreen::Inspect(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    Summary out{s->w, s->h, 0};
    std::set<Uint32> colours;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7)
            colours.insert(static_cast<const Uint32*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * (s->pitch / 4) + x]);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    out.distinctColours = static_cast<int>(colours.size());
    return out;
}

}  // namespace frontend
