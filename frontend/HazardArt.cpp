#include <cairo.h>

#include <array>
#include <cmath>

#include "frontend/ArtPainters.h"
#include "frontend/DesignBox.h"
#include "frontend/PaintKit.h"

// The pictures of the hazards: the security poles with and without their camera, the thief and his
// car, the shield of the security offers, and the voltammeter, flames and smoke of a fire.
namespace frontend::painters {

using namespace paint;

namespace {
// A steel pole with a junction box, in a 40 x 100 design box; the light on the box is red until the
// pole is secured.
void PoleBody(cairo_t* cr, unsigned light, bool secured) {
    Ellipse(cr, 20, 98, 12, 2);
    Fill(cr, 0x1b2a3a, 0.22);
    TaperedPost(cr, 20, 98, 8, 3, 2, 0x8d99a8, 0x6d7988);
    RoundRect(cr, 8, 6, 24, 4, 1.5);  // the cross arm
    Fill(cr, 0x5b6573);
    RoundRect(cr, 9, 44, 22, 26, 3);  // the junction box
    Fill(cr, 0x3f4a59);
    RoundRect(cr, 11, 46, 18, 22, 2);
    Fill(cr, 0x56657a);
    if (secured) {
        // A green shield with a tick on its door: the thieves' way in is shut.
        cairo_move_to(cr, 20, 48);
        cairo_curve_to(cr, 23, 50, 26, 50.5, 28, 50.5);
        cairo_curve_to(cr, 28, 59, 25, 63, 20, 66);
        cairo_curve_to(cr, 15, 63, 12, 59, 12, 50.5);
        cairo_curve_to(cr, 14, 50.5, 17, 50, 20, 48);
        cairo_close_path(cr);
        Fill(cr, 0x2fbf71);
        cairo_move_to(cr, 16, 57);
        cairo_line_to(cr, 19, 60);
        cairo_line_to(cr, 24.5, 53.5);
        Stroke(cr, 0xffffff, 2);
    } else {
        Polygon(cr, {20, 50, 16, 58, 20, 58, 18, 65, 25, 55, 21, 55, 23, 50});  // a bolt on its door
        Fill(cr, 0xffd45c);
    }
    Circle(cr, 20, 40, 3);
    Fill(cr, light);
    Circle(cr, 20, 40, 5);
    Fill(cr, light, 0.3);
}
}  // namespace

void SecurityPole(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 40, 100);
    PoleBody(cr, 0xe5533d, false);
}

void SecurityPoleSecured(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 40, 100);
    PoleBody(cr, 0x2fbf71, true);
    // A camera on a bracket under the cross arm, looking down the road.
    cairo_move_to(cr, 20, 12);
    cairo_line_to(cr, 22, 22);
    Stroke(cr, 0x3f4a59, 3);
    cairo_save(cr);
    cairo_translate(cr, 22, 25);
    cairo_rotate(cr, 0.3);
    RoundRect(cr, -13, -6, 24, 12, 3);
    FillOutlined(cr, 0xf4f6fb, 0x3f4a59, 1.5);
    Circle(cr, 12, 0, 4.5);
    Fill(cr, 0x1d2433);
    Circle(cr, 12.5, -1, 1.5);
    Fill(cr, 0x8fd1ff);
    Circle(cr, -9, -2.5, 1.5);
    Fill(cr, 0xe5533d);  // its recording light
    cairo_restore(cr);
}

void ThiefCar(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 200, 100);
    Ellipse(cr, 100, 92, 88, 6);
    Fill(cr, 0x0b1426, 0.25);
    // A dark van with tinted windows and a ladder on its roof.
    RoundRect(cr, 10, 30, 180, 52, 10);
    Fill(cr, 0x2f3340);
    Polygon(cr, {130, 30, 162, 30, 188, 56, 188, 62, 130, 62});
    Fill(cr, 0x3a3f4f);
    Polygon(cr, {138, 36, 160, 36, 178, 56, 138, 56});
    Fill(cr, 0x1b2a3a);
    RoundRect(cr, 20, 38, 100, 18, 4);
    Fill(cr, 0x1b2a3a);
    cairo_rectangle(cr, 10, 64, 180, 5);
    Fill(cr, 0x6b2222);
    for (double x : {30.0, 60.0, 90.0}) {
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x, 30);
    }
    cairo_move_to(cr, 20, 24);
    cairo_line_to(cr, 110, 24);
    Stroke(cr, 0x9aa3b5, 3);
    RoundRect(cr, 182, 66, 8, 6, 2);
    Fill(cr, 0xffd45c);
    Wheels(cr, {45, 155}, 82, 13, 6, 0x15181f, 0x9aa3b5);
}

void Thief(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 50, 85);
    Ellipse(cr, 25, 83, 16, 2.5);
    Fill(cr, 0x0b1426, 0.25);
    // Legs, a striped jumper, a black cap and the mask over his eyes; he holds a pair of cutters up.
    RoundRect(cr, 15, 56, 8, 27, 3);
    Fill(cr, 0x2b2f3a);
    RoundRect(cr, 27, 56, 8, 27, 3);
    Fill(cr, 0x2b2f3a);
    RoundRect(cr, 11, 30, 28, 30, 8);
    Fill(cr, 0xf4f6fb);
    for (double y : {36.0, 44.0, 52.0}) {
        cairo_rectangle(cr, 11, y, 28, 4);
        Fill(cr, 0x1d2433);
    }
    cairo_move_to(cr, 37, 36);
    cairo_line_to(cr, 46, 22);
    Stroke(cr, 0xf4f6fb, 6);
    cairo_move_to(cr, 45, 22);
    cairo_line_to(cr, 49, 12);
    cairo_move_to(cr, 45, 22);
    cairo_line_to(cr, 42, 12);
    Stroke(cr, 0xe5533d, 2.5);
    Circle(cr, 25, 20, 11);
    Fill(cr, 0xf1c7a0);
    RoundRect(cr, 13, 16, 24, 7, 3);
    Fill(cr, 0x15181f);
    Circle(cr, 20, 19.5, 1.6);
    Fill(cr, 0xffffff);
    Circle(cr, 30, 19.5, 1.6);
    Fill(cr, 0xffffff);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 25, 12, 11, Pi, 2 * Pi);
    cairo_close_path(cr);
    Fill(cr, 0x15181f);
    RoundRect(cr, 22, 9, 20, 4, 2);
    Fill(cr, 0x15181f);
}

void IconShield(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 66, 18, 80, 20, 88, 20);
    cairo_curve_to(cr, 88, 58, 74, 80, 50, 94);
    cairo_curve_to(cr, 26, 80, 12, 58, 12, 20);
    cairo_curve_to(cr, 20, 20, 34, 18, 50, 8);
    cairo_close_path(cr);
    Fill(cr, 0xffffff);
    cairo_move_to(cr, 32, 52);
    cairo_line_to(cr, 46, 66);
    cairo_line_to(cr, 70, 38);
    RoundLine(cr);
    Stroke(cr, 0x1d2433, 9, 0.85);
}

namespace {
// The dial's arc in a 160 x 120 design box: its hub low in the middle, share 0 on the left and 1 on
// the right, as the needle turns from +100 to -100 degrees.
constexpr double HubX = 80, HubY = 84, ArcRadius = 58;
double ArcAngle(double share) {
    const double z = (100 - 200 * share) * Pi / 180;  // counter-clockwise from straight up
    return -Pi / 2 - z;                               // cairo's angle, clockwise from the right
}
void Band(cairo_t* cr, double from, double to, unsigned rgb) {
    cairo_new_path(cr);
    cairo_arc(cr, HubX, HubY, ArcRadius, ArcAngle(from), ArcAngle(to));
    Stroke(cr, rgb, 13);
}
}  // namespace

void VoltammeterDial(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 160, 120);
    RoundRect(cr, 4, 6, 152, 110, 18);
    Fill(cr, 0x1f2a44);
    RoundRect(cr, 10, 12, 140, 98, 14);
    Fill(cr, 0xf4f6fb);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Band(cr, 0.0, 0.6, 0x2fbf71);
    Band(cr, 0.6, 0.8, 0xffd45c);
    Band(cr, 0.8, 1.0, 0xe5533d);
    // The fire mark at 84 %, and ticks every tenth.
    for (int i = 0; i <= 10; ++i) {
        const double a = ArcAngle(i / 10.0);
        cairo_move_to(cr, HubX + std::cos(a) * (ArcRadius - 12), HubY + std::sin(a) * (ArcRadius - 12));
        cairo_line_to(cr, HubX + std::cos(a) * (ArcRadius - 6), HubY + std::sin(a) * (ArcRadius - 6));
    }
    Stroke(cr, 0x6b7488, 1.6);
    const double mark = ArcAngle(0.84);
    cairo_move_to(cr, HubX + std::cos(mark) * (ArcRadius - 16), HubY + std::sin(mark) * (ArcRadius - 16));
    cairo_line_to(cr, HubX + std::cos(mark) * (ArcRadius + 9), HubY + std::sin(mark) * (ArcRadius + 9));
    Stroke(cr, 0x8a1410, 3.5);
    // A bolt under the hub says what the dial measures.
    Polygon(cr, {78, 92, 70, 104, 78, 104, 74, 114, 88, 100, 80, 100, 84, 92});
    Fill(cr, 0xf39c33);
}

void VoltammeterNeedle(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 16, 75);
    // Upright from its hub near the bottom (the sprite's pivot), tapering to a point.
    Polygon(cr, {8, 2, 11, 66, 5, 66});
    Fill(cr, 0xc0392b);
    Circle(cr, 8, 67.5, 6.5);
    Fill(cr, 0x1d2433);
    Circle(cr, 8, 67.5, 2.5);
    Fill(cr, 0x9aa3b5);
}

void Flame(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 55, 80);
    auto tongue = [cr](double inset, unsigned rgb, double alpha) {
        cairo_move_to(cr, 27.5, 2 + inset * 1.6);
        cairo_curve_to(cr, 36 - inset * 0.4, 22, 52 - inset, 40, 46 - inset * 0.8, 60);
        cairo_curve_to(cr, 42 - inset * 0.6, 74 - inset * 0.2, 34, 78 - inset * 0.3, 27.5, 78 - inset * 0.3);
        cairo_curve_to(cr, 21, 78 - inset * 0.3, 13 + inset * 0.6, 74 - inset * 0.2, 9 + inset * 0.8, 60);
        cairo_curve_to(cr, 3 + inset, 40, 19 + inset * 0.4, 22, 27.5, 2 + inset * 1.6);
        cairo_close_path(cr);
        Fill(cr, rgb, alpha);
    };
    tongue(0, 0xe5533d, 0.9);
    tongue(9, 0xf39c33, 0.95);
    tongue(18, 0xffe27a, 1);
}

void Smoke(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    for (auto [x, y, r] : {std::array<double, 3>{38, 58, 24}, {62, 52, 26}, {50, 36, 22}, {30, 40, 16}, {70, 70, 18}}) {
        Circle(cr, x, y, r);
        Fill(cr, 0x5b6070, 0.45);
    }
}

}  // namespace frontend::painters
