#include <cairo.h>

#include "frontend/ArtPainters.h"
#include "frontend/DesignBox.h"
#include "frontend/PaintKit.h"

// The pictures of the boost: the power handle, the car stations, the train line and the lamps.
namespace frontend::painters {

using namespace paint;

// A charger on its pad: a tall post with a screen and a cable, an awning over the bay.
void CarStation(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 130, 100);
    RoundRect(cr, 2, 86, 126, 12, 3);
    Fill(cr, 0x9aa6b5);
    cairo_rectangle(cr, 10, 90, 110, 2);
    Fill(cr, 0xf7f7f2, 0.8);
    // Awning on two posts.
    for (double x : {14.0, 112.0}) {
        cairo_rectangle(cr, x, 18, 4, 70);
        Fill(cr, 0x6f7c8f);
    }
    RoundRect(cr, 6, 10, 118, 12, 3);
    Fill(cr, 0x2fbf71);
    cairo_rectangle(cr, 6, 18, 118, 4);
    Fill(cr, 0x229a5a);
    // The charger, right of the bay.
    RoundRect(cr, 92, 38, 20, 50, 4);
    Fill(cr, 0xf4f6fb);
    cairo_rectangle(cr, 106, 38, 6, 50);
    Fill(cr, 0xd5dbe5);
    RoundRect(cr, 95, 43, 13, 11, 2);
    Fill(cr, 0x1f2a44);
    cairo_move_to(cr, 98, 49);
    cairo_line_to(cr, 101, 45);
    cairo_line_to(cr, 101, 49);
    cairo_line_to(cr, 104, 45);
    Stroke(cr, 0x6fd8ff, 1.4);
    // Its cable, hanging in a loop.
    cairo_move_to(cr, 94, 62);
    cairo_curve_to(cr, 82, 66, 80, 80, 72, 70);
    Stroke(cr, 0x1d2433, 2.6);
}

// A small round electric car, facing left, plugged in on its right.
void Car(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 110, 70);
    Ellipse(cr, 55, 64, 48, 4);
    Fill(cr, 0x1b2a3a, 0.2);
    RoundRect(cr, 6, 30, 98, 26, 10);
    Fill(cr, 0x3d8bfd);
    Polygon(cr, {26, 32, 36, 12, 74, 12, 88, 32});
    Fill(cr, 0x3d8bfd);
    Polygon(cr, {32, 30, 40, 16, 54, 16, 54, 30});
    Fill(cr, 0xd9f2ff);
    Polygon(cr, {58, 30, 58, 16, 71, 16, 81, 30});
    Fill(cr, 0xd9f2ff);
    cairo_rectangle(cr, 6, 44, 98, 4);
    Fill(cr, 0x2c6fd6);
    RoundRect(cr, 6, 36, 8, 6, 2);
    Fill(cr, 0xfff1b8);
    Wheels(cr, {28, 82}, 56, 10, 4.5, 0x1d2433, 0xc4ccd6);
}

// A platform beside the track with a small roof and a sign.
void TrainStation(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 240, 90);
    RoundRect(cr, 0, 66, 240, 22, 3);
    Fill(cr, 0xc9b79c);
    cairo_rectangle(cr, 0, 66, 240, 5);
    Fill(cr, 0xf2d15c);
    for (double x : {20.0, 216.0}) {
        cairo_rectangle(cr, x, 16, 5, 52);
        Fill(cr, 0x6f7c8f);
    }
    Polygon(cr, {6, 20, 22, 6, 218, 6, 234, 20});
    Fill(cr, 0xe5533d);
    cairo_rectangle(cr, 6, 18, 228, 4);
    Fill(cr, 0xb63d2b);
    RoundRect(cr, 96, 26, 48, 16, 3);
    Fill(cr, 0x1f2a44);
    cairo_rectangle(cr, 104, 32, 32, 4);
    Fill(cr, 0xffd45c);
}

// A two-car electric train facing right, with a pantograph.
void Train(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 220, 75);
    for (double x0 : {4.0, 112.0}) {
        const bool head = x0 > 100;
        cairo_new_path(cr);
        if (head) {
            cairo_move_to(cr, x0, 18);
            cairo_line_to(cr, x0 + 80, 18);
            cairo_curve_to(cr, x0 + 100, 18, x0 + 104, 40, x0 + 104, 62);
            cairo_line_to(cr, x0, 62);
            cairo_close_path(cr);
        } else {
            RoundRect(cr, x0, 18, 104, 44, 6);
        }
        Fill(cr, 0xf4f6fb);
        cairo_rectangle(cr, x0, 46, head ? 102 : 104, 7);
        Fill(cr, 0x3d8bfd);
        for (double wx = x0 + 10; wx < x0 + (head ? 70 : 96); wx += 22) {
            RoundRect(cr, wx, 25, 15, 14, 3);
            Fill(cr, 0x1f2a44);
        }
        if (head) {
            Polygon(cr, {x0 + 82, 25, x0 + 94, 25, x0 + 100, 40, x0 + 82, 40});
            Fill(cr, 0x1f2a44);
        }
        for (double wx : {x0 + 20, x0 + 84}) {
            Circle(cr, wx, 64, 7);
            Fill(cr, 0x39476b);
        }
    }
    cairo_rectangle(cr, 108, 40, 4, 14);
    Fill(cr, 0x6b7488);
    cairo_move_to(cr, 140, 18);
    cairo_line_to(cr, 152, 6);
    cairo_line_to(cr, 164, 18);
    cairo_move_to(cr, 144, 6);
    cairo_line_to(cr, 162, 6);
    Stroke(cr, 0x39476b, 2.4);
}

// Rails on sleepers.
void Track(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 400, 12);
    for (double x = 2; x < 400; x += 12) {
        cairo_rectangle(cr, x, 3, 6, 9);
        Fill(cr, 0x7a5b44);
    }
    cairo_rectangle(cr, 0, 3, 400, 2.2);
    Fill(cr, 0x6b7488);
    cairo_rectangle(cr, 0, 8, 400, 2.2);
    Fill(cr, 0x6b7488);
}

// A glowing oval gate of light.
void Portal(cairo_t* cr, double w, double h, Look) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    RadialGradient(cr, 0, 0, 0.1, 1,
                   {{0, 1, 1, 1, 0.95}, {0.45, 0.43, 0.85, 1, 0.85}, {0.8, 0.55, 0.35, 1, 0.55}, {1, 0.55, 0.35, 1, 0}});
    Circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The handle's box: a control cabinet with a dial.
void LeverBase(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 110, 80);
    RoundRect(cr, 6, 18, 98, 60, 8);
    Fill(cr, 0x39476b);
    RoundRect(cr, 6, 18, 98, 12, 6);
    Fill(cr, 0x4a5b84);
    Circle(cr, 55, 52, 17);
    Fill(cr, 0xf4f6fb);
    cairo_arc(cr, 55, 52, 13, Pi * 0.85, Pi * 2.15);
    Stroke(cr, 0xf39c33, 3);
    Polygon(cr, {24, 40, 28, 40, 28, 64, 24, 64});
    Fill(cr, 0xffd45c);
    Polygon(cr, {82, 40, 86, 40, 86, 64, 82, 64});
    Fill(cr, 0x2fbf71);
}

// The lever: a bar with a red knob at the top; it turns about its foot.
void LeverHandle(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 45, 150);
    RoundRect(cr, 17, 30, 11, 116, 5);
    Fill(cr, 0xc4ccd6);
    cairo_rectangle(cr, 24, 30, 4, 116);
    Fill(cr, 0x9aa6b5);
    Circle(cr, 22.5, 22, 19);
    Fill(cr, 0xe5533d);
    Circle(cr, 16, 15, 6);
    Fill(cr, 0xffb0a4, 0.8);
}

void LampOn(cairo_t* cr, double w, double h, Look) {
    Circle(cr, w / 2, h / 2, std::min(w, h) * 0.45);
    Fill(cr, 0xffd45c);
    Circle(cr, w * 0.4, h * 0.38, std::min(w, h) * 0.15);
    Fill(cr, 0xfff8d8);
}

void LampOff(cairo_t* cr, double w, double h, Look) {
    Circle(cr, w / 2, h / 2, std::min(w, h) * 0.45);
    Fill(cr, 0x6b7488);
    Circle(cr, w / 2, h / 2, std::min(w, h) * 0.3);
    Fill(cr, 0x8d99ab);
}

namespace {
// A bulb on its cap in a 40 x 40 box: yellow with a glint when lit, grey when not.
void Bulb(cairo_t* cr, double w, double h, bool lit) {
    DesignBox box(cr, w, h, 40, 40);
    Circle(cr, 20, 16, 12);
    Fill(cr, lit ? 0xffd45c : 0xc4ccd6);
    cairo_rectangle(cr, 14, 27, 12, 8);
    Fill(cr, lit ? 0x8d99ab : 0x6b7488);
    if (lit) {
        Circle(cr, 16, 12, 4);
        Fill(cr, 0xfff8d8);
    }
}
}  // namespace

void BulbOn(cairo_t* cr, double w, double h, Look) { Bulb(cr, w, h, true); }
void BulbOff(cairo_t* cr, double w, double h, Look) { Bulb(cr, w, h, false); }

void BulbGlow(cairo_t* cr, double w, double h, Look) {
    RadialGradient(cr, w / 2, h / 2, 0, std::min(w, h) / 2, {{0, 1, 0.95, 0.6, 0.9}, {1, 1, 0.85, 0.3, 0}});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

}  // namespace frontend::painters
