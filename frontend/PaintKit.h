#pragma once
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "frontend/Renderer.h"

// Small drawing helpers shared by the painters of the game's art.
namespace frontend::paint {

inline constexpr double Pi = 3.14159265358979323846;

inline void Hex(cairo_t* cr, unsigned rgb, double alpha = 1) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

// A colour moved towards black (f < 0) or white (f > 0).
inline unsigned Tone(unsigned rgb, double f) {
    auto ch = [&](int shift) {
        double c = ((rgb >> shift) & 0xff) / 255.0;
        c = f < 0 ? c * (1 + f) : c + (1 - c) * f;
        return static_cast<unsigned>(std::lround(std::clamp(c, 0.0, 1.0) * 255)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

inline void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

inline void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
    cairo_close_path(cr);
}

// An ellipse round (cx, cy) with radii rx and ry, such as a shadow on the ground.
inline void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);  // the path stays, drawn in the outer units
}

inline void Fill(cairo_t* cr, unsigned rgb, double alpha = 1) {
    Hex(cr, rgb, alpha);
    cairo_fill(cr);
}

// The wheels of a vehicle seen from the side, centred at each x of `xs` on the axle height y: a tyre of
// radius r round a hub of radius hubR.
inline void Wheels(cairo_t* cr, std::initializer_list<double> xs, double y, double r, double hubR, unsigned tyre,
                   unsigned hub) {
    for (double x : xs) {
        Circle(cr, x, y, r);
        Fill(cr, tyre);
        Circle(cr, x, y, hubR);
        Fill(cr, hub);
    }
}

inline void Stroke(cairo_t* cr, unsigned rgb, double width, double alpha = 1) {
    Hex(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path and draws its outline over the fill.
inline void FillOutlined(cairo_t* cr, unsigned fill, unsigned outline, double width) {
    Hex(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, outline, width);
}

// Lines stroked from here on have round ends and round corners.
inline void RoundLine(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Maps a design box of dw x dh units onto the w x h pixels being painted.
inline void Design(cairo_t* cr, double w, double h, double dw, double dh) { cairo_scale(cr, w / dw, h / dh); }

// Turns what is painted next left to right within a design box dw units wide: the picture faces the
// other way.
inline void Mirror(cairo_t* cr, double dw) {
    cairo_translate(cr, dw, 0);
    cairo_scale(cr, -1, 1);
}

inline void Polygon(cairo_t* cr, std::initializer_list<double> xy) {
    auto it = xy.begin();
    cairo_move_to(cr, it[0], it[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
    cairo_close_path(cr);
}

// An upright post round x = c from y = bottom up to y = top, tapering from 2 * baseHalf wide to
// 2 * topHalf: lit on its left half and in shade on its right, as the world's light comes from the left.
inline void TaperedPost(cairo_t* cr, double c, double bottom, double top, double baseHalf, double topHalf, unsigned lit,
                        unsigned shade) {
    Polygon(cr, {c - baseHalf, bottom, c - topHalf, top, c + topHalf, top, c + baseHalf, bottom});
    Fill(cr, lit);
    Polygon(cr, {c, bottom, c, top, c + topHalf, top, c + baseHalf, bottom});
    Fill(cr, shade);
}

// A soft shadow under a rounded box: a few widening layers of faint colour.
inline void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
    for (int i = 3; i >= 1; --i) {
        double s = spread * i / 3;
        RoundRect(cr, x - s, y - s * 0.5, w + 2 * s, h + 2 * s, r + s);
        Fill(cr, 0x0b1426, alpha / 3);
    }
}

// A colour stop of a gradient: at `at` (0 to 1 along it), the colour r, g, b (0 to 1) at opacity a.
struct Stop {
    double at, r, g, b, a = 1;
};

// A stop in a colour 0xRRGGBB.
inline Stop HexStop(double at, unsigned rgb, double alpha) {
    return {at, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Fills and strokes that follow take their colour from a gradient along the line from (x0, y0) to
// (x1, y1), through `stops`.
inline void LinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(g, s.at, s.r, s.g, s.b, s.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// The same with a gradient outwards round (x, y), from radius r0 to radius r1.
inline void RadialGradient(cairo_t* cr, double x, double y, double r0, double r1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r0, x, y, r1);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(g, s.at, s.r, s.g, s.b, s.a);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

inline void VerticalGradient(cairo_t* cr, double y0, double y1, unsigned top, unsigned bottom, double alpha = 1) {
    LinearGradient(cr, 0, y0, 0, y1, {HexStop(0, top, alpha), HexStop(1, bottom, alpha)});
}

inline void RadialGlow(cairo_t* cr, double x, double y, double r, unsigned rgb, double alpha) {
    RadialGradient(cr, x, y, 0, r, {HexStop(0, rgb, alpha), HexStop(0.45, rgb, alpha * 0.55), HexStop(1, rgb, 0)});
    Circle(cr, x, y, r);
    cairo_fill(cr);
}

// The round coloured disc behind the icons of the panels and the HUD, with a darker rim showing below it,
// in a 100 x 100 box.
inline void IconDisc(cairo_t* cr, unsigned rgb) {
    Circle(cr, 50, 53, 44);
    Fill(cr, Tone(rgb, -0.3));
    Circle(cr, 50, 50, 44);
    Fill(cr, rgb);
}

// The lightning bolt of the game's emblem, in a 100 x 100 box.
inline void BoltPath(cairo_t* cr) { Polygon(cr, {58, 4, 18, 56, 46, 56, 36, 96, 82, 40, 54, 40, 66, 4}); }

// The same bolt fitted to the w x h box at (x, y), such as a mark on a coin or a sign.
inline void BoltPathIn(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 100, h / 100);
    BoltPath(cr);
    cairo_restore(cr);  // the path stays, drawn in the outer units
}

}  // namespace frontend::paint
