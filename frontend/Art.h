#pragma once
#include <string>

#include "frontend/Renderer.h"

typedef struct _cairo cairo_t;

namespace frontend {

// How a picture of the game's art is made and fitted to the box it is drawn in.
struct SpriteInfo {
    // Width over height of the picture as designed (used when a box keeps the picture's proportions).
    float aspect = 1;
    // Framed pictures (panels, buttons) keep their corners at `corner` layout units and stretch the
    // middle, so one small painting serves every size.
    bool framed = false;
    float corner = 0;
    // Pictures that change when pressed or disabled.
    bool pressable = false;
    // A plain vertical gradient or colour: drawn as bands of colour, never as a scaled picture, which
    // keeps full-screen backgrounds cheap.
    bool gradient = false;
    unsigned top = 0, bottom = 0;  // 0xRRGGBB of the gradient's ends
    float alpha = 1;
    // The largest side, in pixels, worth painting; larger boxes stretch the painting.
    int maxPixels = 1024;
    void (*paint)(cairo_t* cr, double w, double h, Look look) = nullptr;
};

// The game's pictures, painted by code as anti-aliased vector shapes: no file is read. Every name of
// scene/Sprites.h has an entry.
class Art {
public:
    // The entry of a picture; nullptr for a name the art does not know.
    static const SpriteInfo* Find(const std::string& name);
    // Paints the picture into a w x h box of `cr` (the box starts at the origin).
    static void Paint(const SpriteInfo& info, cairo_t* cr, double w, double h, Look look);
    // A picture for a name the art does not know: loud enough to be noticed on a screenshot.
    static void PaintMissing(cairo_t* cr, double w, double h);
};

}  // namespace frontend
