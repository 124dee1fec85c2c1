#include <cairo.h>

#include "frontend/ArtPainters.h"
#include "frontend/PaintKit.h"

// The guide of the tutorials: the network's cheerful chief engineer, who talks the player through the game.
namespace frontend::painters {

using namespace paint;

// Head and shoulders in a 100 x 120 design box: a yellow hard hat with its lamp, a round smiling face,
// and blue overalls with a lightning badge.
void Guide(cairo_t* cr, double w, double h, Look) {
    cairo_save(cr);
    Design(cr, w, h, 100, 120);
    // Shoulders in overalls, the collar of a white shirt and the badge.
    RoundRect(cr, 10, 82, 80, 44, 22);
    Fill(cr, 0x2f6fd6);
    Polygon(cr, {38, 82, 50, 96, 62, 82});
    Fill(cr, 0xf4f6fb);
    Circle(cr, 70, 102, 8);
    Fill(cr, 0xffd45c);
    Polygon(cr, {71, 95, 66, 103, 70, 103, 68, 109, 74, 100, 70, 100});
    Fill(cr, 0x1d2433);
    // Neck and face.
    RoundRect(cr, 42, 70, 16, 16, 5);
    Fill(cr, 0xe7b48c);
    Circle(cr, 50, 54, 26);
    Fill(cr, 0xf1c7a0);
    Circle(cr, 25, 56, 5);
    Fill(cr, 0xe7b48c);
    Circle(cr, 75, 56, 5);
    Fill(cr, 0xe7b48c);
    // Eyes with a glint, cheeks, and a wide smile.
    for (double x : {40.0, 60.0}) {
        Circle(cr, x, 52, 4);
        Fill(cr, 0x1d2433);
        Circle(cr, x + 1.3, 50.7, 1.3);
        Fill(cr, 0xffffff);
        Circle(cr, x + (x < 50 ? -6 : 6), 62, 4.5);
        Fill(cr, 0xf39c8f, 0.55);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 60, 10, 0.15 * Pi, 0.85 * Pi);
    Stroke(cr, 0x8a3b2e, 3);
    // The hard hat: its dome, brim and lamp.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 40, 27, Pi, 2 * Pi);
    cairo_close_path(cr);
    Fill(cr, 0xffc21a);
    RoundRect(cr, 18, 36, 64, 8, 4);
    Fill(cr, 0xe0a400);
    RoundRect(cr, 46, 14, 8, 24, 3);
    Fill(cr, 0xffd45c);
    Circle(cr, 50, 24, 5);
    Fill(cr, 0xfff6c8);
    cairo_restore(cr);
}

}  // namespace frontend::painters
