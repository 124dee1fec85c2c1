/*
 * Paints the logo on an in-memory Cairo surface and saves it as a PNG, returning an error text or
 * an empty string.
 */
#include "frontend/AppIcon.h"

#include <cairo.h>

#include <memory>

#include "frontend/Art.h"
#include "scene/Sprites.h"

namespace frontend {

std::string AppIcon::Write(int size, const std::filesystem::path& file) {
    if (size < SmallestSize || size > LargestSize) return "the icon size must be from 16 to 1024 pixels";
    const SpriteInfo* logo = Art::Find(Sprites::Logo);
    if (!logo) return "the art has no logo";
    // Declared before the context, so it is released after it.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    Art::Paint(*logo, cr.get(), size, size, Look::Normal);
    cairo_surface_flush(surface.get());
    // Cairo reports failures through a status, not null pointers, so an earlier surface error also
    // shows up here.
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) return "cannot write " + file.string() + ": " + cairo_status_to_string(status);
    return {};
}

}  // namespace frontend
