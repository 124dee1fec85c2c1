/*
 * Renders the scene into a 32-bit surface in memory and hands the result on as packed pixels or a
 * PNG file. The constructor stacks a software renderer on the surface and the drawing classes on
 * that renderer; drawing goes down this chain, while both exports read the surface directly. They
 * therefore show whatever the last Draw left there. Inspect stands apart: it reads a PNG back from
 * disk and needs no instance.
 */
#include "frontend/Offscreen.h"

#include <SDL.h>
#include <cairo.h>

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
    // The callback captures `this`, which stays valid because an Offscreen can be neither copied
    // nor moved.
    _renderer = std::make_unique<SdlRenderer>(_sdl, [this] { return _surface; });
    _drawer = std::make_unique<SceneDrawer>();
}

Offscreen::~Offscreen() {
    // Teardown runs from the top down: the wrapper holds `_sdl`, and `_sdl` draws into `_surface`,
    // so each goes before what it uses.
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
    // SDL may queue drawing commands; presenting flushes them, so that the surface holds the
    // finished frame before anything reads it.
    SDL_RenderPresent(_sdl);
}

std::vector<std::uint32_t> Offscreen::Pixels() const {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(_surface->w) * _surface->h);
    SDL_LockSurface(_surface);
    for (int y = 0; y < _surface->h; ++y) {
        // The pitch counts bytes and may include padding after a row, so the row's start is found
        // in bytes before the cast. The output has no padding: row y starts at y * width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        std::copy_n(row, _surface->w, out.begin() + static_cast<std::ptrdiff_t>(y) * _surface->w);
    }
    SDL_UnlockSurface(_surface);
    return out;
}

bool Offscreen::SavePng(const std::filesystem::path& file) const {
    // Cairo's PNG writer, which the game links anyway: one image library fewer to load at every start.
    // The picture is opaque, so it is written without its alpha.
    if (SDL_MUSTLOCK(_surface) && SDL_LockSurface(_surface) != 0) return false;
    // Both formats are native-endian 32-bit words with the colours in the same places, so Cairo
    // reads SDL's memory without a copy. It only borrows the pixels, hence the picture is
    // destroyed before the surface is unlocked.
    cairo_surface_t* picture = cairo_image_surface_create_for_data(static_cast<unsigned char*>(_surface->pixels), CAIRO_FORMAT_RGB24,
                                                                   _surface->w, _surface->h, _surface->pitch);
    cairo_status_t status = cairo_surface_status(picture);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(picture, file.string().c_str());
    cairo_surface_destroy(picture);
    if (SDL_MUSTLOCK(_surface)) SDL_UnlockSurface(_surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        zt::Log::Error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

std::optional<Offscreen::Summary> Offscreen::Inspect(const std::filesystem::path& file) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(file.string().c_str());
    const cairo_format_t format = cairo_image_surface_get_format(loaded);
    // Cairo reports a failed load through an error surface, not null, so it is destroyed on this
    // path too. Other formats are refused because the loop below reads 32-bit pixels.
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
        cairo_surface_destroy(loaded);
        return std::nullopt;
    }
    cairo_surface_flush(loaded);
    const int w = cairo_image_surface_get_width(loaded), h = cairo_image_surface_get_height(loaded);
    const int stride = cairo_image_surface_get_stride(loaded);
    const unsigned char* data = cairo_image_surface_get_data(loaded);
    // An opaque picture's unused byte says nothing.
    const std::uint32_t opaque = format == CAIRO_FORMAT_RGB24 ? 0xff000000u : 0;
    Summary out{w, h, 0};
    std::set<std::uint32_t> colours;
    // Every seventh pixel of every seventh row is enough to tell a varied picture from a blank
    // one: 1600x900 gives 229 * 129 = 29541 samples, which also bounds the count.
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7)
            colours.insert(reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] | opaque);
    cairo_surface_destroy(loaded);
    out.distinctColours = static_cast<int>(colours.size());
    return out;
}

}  // namespace frontend
