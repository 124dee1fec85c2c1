#include <algorithm>

#include <cairo.h>

#include "frontend/ArtPainters.h"
#include "frontend/DesignBox.h"
#include "frontend/PaintKit.h"

// The guide of the tutorials: the network's cheerful chief engineer, who talks the player through the game.
namespace frontend::painters {

using namespace paint;

namespace {

// Head and shoulders in a 100 x 120 design box: a yellow hard hat with its lamp, a round smiling face
// and blue overalls with a lightning badge, turned a little to the picture's right, where it looks and
// smiles (mirrored: to the left), so that it faces the message it stands beside.
void GuideTurned(cairo_t* cr, double w, double h, bool mirrored) {
    DesignBox box(cr, w, h, 100, 120);
    if (mirrored) Mirror(cr, 100);
    // Shoulders in overalls, the collar of a white shirt and the badge on the near side.
    RoundRect(cr, 10, 82, 80, 44, 22);
    Fill(cr, 0x2f6fd6);
    Polygon(cr, {41, 82, 53, 96, 65, 82});
    Fill(cr, 0xf4f6fb);
    Circle(cr, 72, 102, 8);
    Fill(cr, 0xffd45c);
    Polygon(cr, {73, 95, 68, 103, 72, 103, 70, 109, 76, 100, 72, 100});
    Fill(cr, 0x1d2433);
    // Neck and face; the far ear shows, the near one is hidden by the turn.
    RoundRect(cr, 44, 70, 16, 16, 5);
    Fill(cr, 0xe7b48c);
    Circle(cr, 26, 56, 5);
    Fill(cr, 0xe7b48c);
    Circle(cr, 51, 54, 26);
    Fill(cr, 0xf1c7a0);
    // Eyes looking the way it turns, with a glint, cheeks, and a wide smile, all moved that way.
    for (double x : {45.0, 64.0}) {
        Circle(cr, x, 52, 4);
        Fill(cr, 0x1d2433);
        Circle(cr, x + 1.6, 50.6, 1.4);
        Fill(cr, 0xffffff);
        Circle(cr, x + (x < 55 ? -6 : 5), 62, 4.5);
        Fill(cr, 0xf39c8f, 0.55);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 56, 60, 10, 0.12 * Pi, 0.8 * Pi);
    Stroke(cr, 0x8a3b2e, 3);
    // The hard hat: its dome, brim and lamp.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 51, 40, 27, Pi, 2 * Pi);
    cairo_close_path(cr);
    Fill(cr, 0xffc21a);
    RoundRect(cr, 19, 36, 66, 8, 4);
    Fill(cr, 0xe0a400);
    RoundRect(cr, 52, 14, 8, 24, 3);
    Fill(cr, 0xffd45c);
    Circle(cr, 56, 24, 5);
    Fill(cr, 0xfff6c8);
}

}  // namespace

void Guide(cairo_t* cr, double w, double h, Look) { GuideTurned(cr, w, h, false); }
void GuideFacingLeft(cairo_t* cr, double w, double h, Look) { GuideTurned(cr, w, h, true); }

// The ring round the control to tap: a gold band with a soft glow inside and out, drawn at its size
// (a framed picture), so its corners stay round however wide the control.
void TutorialRing(cairo_t* cr, double w, double h, Look) {
    const double band = std::max(4.0, std::min(w, h) * 0.045);
    const double r = std::min(std::min(w, h) / 2, band * 6);
    // Every stroke follows the band's middle line; the glows are wider and fainter.
    auto ring = [&] { RoundRect(cr, band * 1.5, band * 1.5, w - band * 3, h - band * 3, std::max(1.0, r - band)); };
    for (int glow = 3; glow >= 1; --glow) {
        ring();
        Stroke(cr, 0xffd45c, band * (1 + glow), 0.12);
    }
    ring();
    Stroke(cr, 0xffc21a, band);
    ring();
    Stroke(cr, 0xfff6c8, band * 0.35);
}

namespace {
// A gloved hand in a 100 x 100 design box whose forefinger points up and to the left, its tip at the
// box's top left corner (mirrored: up and to the right), with a dark outline that reads on any background.
void Hand(cairo_t* cr, double w, double h, bool mirrored) {
    DesignBox box(cr, w, h, 100, 100);
    if (mirrored) Mirror(cr, 100);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.75);
    cairo_translate(cr, -50, -50);
    auto shape = [cr] {
        cairo_new_path(cr);
        // The forefinger, up from the palm.
        RoundRect(cr, 40, 2, 18, 52, 9);
        // The folded fingers and the palm.
        RoundRect(cr, 36, 40, 44, 40, 14);
        // The thumb, along the left of the palm.
        RoundRect(cr, 24, 46, 20, 28, 10);
        // The cuff.
        RoundRect(cr, 40, 78, 36, 18, 5);
    };
    shape();
    Stroke(cr, 0x1d2433, 7);
    shape();
    Fill(cr, 0xffffff);
    // Knuckle lines and the cuff's band.
    for (double y : {52.0, 62.0}) {
        cairo_move_to(cr, 60, y);
        cairo_line_to(cr, 76, y);
    }
    Stroke(cr, 0xb8c2d3, 2.5);
    RoundRect(cr, 40, 78, 36, 18, 5);
    Fill(cr, 0x2f6fd6);
}
}  // namespace

void TutorialHand(cairo_t* cr, double w, double h, Look) { Hand(cr, w, h, false); }
void TutorialHandRight(cairo_t* cr, double w, double h, Look) { Hand(cr, w, h, true); }

}  // namespace frontend::painters
