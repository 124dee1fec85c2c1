// The notification icons and the HUD's traffic light. Warnings wear a round amber badge, emergencies a
// red diamond, so that the two read apart by shape as well as by colour; each badge ends in a point
// that shows where the thing it means stands. The lamps carry a tick, an exclamation mark and a cross.
#include <cairo.h>

#include "frontend/ArtPainters.h"
#include "frontend/DesignBox.h"
#include "frontend/PaintKit.h"

namespace frontend::painters {

using namespace paint;

namespace {

constexpr unsigned Amber = 0xf6a823, Alarm = 0xe5533d, Ink = 0x1d2433, White = 0xffffff;

// The badges are drawn in a 140 x 160 box; the point touches the bottom.
void WarningBadge(cairo_t* cr) {
    Circle(cr, 70, 84, 56);
    Fill(cr, Ink, 0.25);
    Polygon(cr, {48, 108, 92, 108, 70, 158});
    Fill(cr, White);
    Circle(cr, 70, 64, 58);
    Fill(cr, White);
    Circle(cr, 70, 64, 50);
    Fill(cr, Amber);
}

void EmergencyBadge(cairo_t* cr) {
    Polygon(cr, {70, 0, 136, 66, 70, 158, 4, 66});
    Fill(cr, White);
    Polygon(cr, {70, 11, 125, 66, 70, 142, 15, 66});
    Fill(cr, Alarm);
}

}  // namespace

void NotifUpgrade(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 140, 160);
    WarningBadge(cr);
    Polygon(cr, {70, 28, 100, 62, 82, 62, 82, 96, 58, 96, 58, 62, 40, 62});
    Fill(cr, White);
}

namespace {

// The white marks of the train and the car station, in the badges' 140 x 160 box.
void TrainMark(cairo_t* cr) {
    RoundRect(cr, 46, 30, 48, 60, 12);
    Fill(cr, White);
    RoundRect(cr, 53, 38, 34, 20, 4);
    Fill(cr, Amber);
    Circle(cr, 56, 74, 5);
    Circle(cr, 84, 74, 5);
    Fill(cr, Amber);
    cairo_move_to(cr, 52, 92);
    cairo_line_to(cr, 44, 102);
    cairo_move_to(cr, 88, 92);
    cairo_line_to(cr, 96, 102);
    RoundLine(cr);
    Stroke(cr, White, 6);
}

void CarMark(cairo_t* cr) {
    Polygon(cr, {30, 82, 30, 66, 46, 62, 56, 46, 86, 46, 98, 62, 110, 66, 110, 82});
    Fill(cr, White);
    Polygon(cr, {60, 50, 70, 50, 70, 62, 53, 62});
    Polygon(cr, {75, 50, 84, 50, 92, 62, 75, 62});
    Fill(cr, Amber);
    Circle(cr, 50, 84, 10);
    Circle(cr, 90, 84, 10);
    Fill(cr, Ink);
    // A bolt over the roof: it is the charging station that asks.
    BoltPathIn(cr, 88, 16, 26, 26);
    Fill(cr, White);
}

// A mark alone, centred in a 96 x 96 box: (cx, cy) is its middle in the badge's box.
void MarkAlone(cairo_t* cr, double w, double h, void (*mark)(cairo_t*), double cx, double cy) {
    DesignBox box(cr, w, h, 96, 96);
    cairo_translate(cr, 48 - cx, 48 - cy);
    mark(cr);
}

}  // namespace

void NotifTrain(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 140, 160);
    WarningBadge(cr);
    TrainMark(cr);
}

void NotifCar(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 140, 160);
    WarningBadge(cr);
    CarMark(cr);
}

void NotifTrainMark(cairo_t* cr, double w, double h, Look) { MarkAlone(cr, w, h, TrainMark, 70, 66); }

namespace {

// A mark on a round coloured disc with a darker rim below, in a 100 x 100 box, as the panel's rows show
// what they sell.
void MarkOnDisc(cairo_t* cr, double w, double h, void (*mark)(cairo_t*), unsigned disc, double cx, double cy, double scale) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, disc);
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -cx, -cy);
    mark(cr);
}

}  // namespace

void IconTrain(cairo_t* cr, double w, double h, Look) { MarkOnDisc(cr, w, h, TrainMark, 0x2f80ed, 70, 66, 0.9); }
void IconCar(cairo_t* cr, double w, double h, Look) { MarkOnDisc(cr, w, h, CarMark, 0x27ae60, 70, 62, 0.82); }
void NotifCarMark(cairo_t* cr, double w, double h, Look) { MarkAlone(cr, w, h, CarMark, 70, 56); }

// The edge arrow's badge, 120 x 120: the warning's amber disc on a white rim, with a point to the right
// that the game turns towards the target; the disc's middle is the box's, so it turns on the spot.
void NotifArrow(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 120, 120);
    Circle(cr, 62, 64, 42);
    Fill(cr, Ink, 0.25);
    Circle(cr, 60, 60, 42);
    Polygon(cr, {80, 23, 118, 60, 80, 97});
    Fill(cr, White);
    Circle(cr, 60, 60, 35);
    Polygon(cr, {84, 35, 108, 60, 84, 85});
    Fill(cr, Amber);
}

void NotifFire(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 140, 160);
    EmergencyBadge(cr);
    cairo_move_to(cr, 70, 30);
    cairo_curve_to(cr, 88, 52, 100, 66, 98, 84);
    cairo_curve_to(cr, 96, 102, 84, 110, 70, 110);
    cairo_curve_to(cr, 56, 110, 44, 102, 42, 86);
    cairo_curve_to(cr, 40, 72, 50, 62, 56, 52);
    cairo_curve_to(cr, 58, 62, 60, 68, 64, 70);
    cairo_curve_to(cr, 64, 56, 66, 42, 70, 30);
    cairo_close_path(cr);
    Fill(cr, White);
    cairo_move_to(cr, 70, 66);
    cairo_curve_to(cr, 80, 78, 84, 86, 82, 94);
    cairo_curve_to(cr, 80, 102, 76, 104, 70, 104);
    cairo_curve_to(cr, 64, 104, 58, 100, 58, 92);
    cairo_curve_to(cr, 58, 84, 66, 78, 70, 66);
    cairo_close_path(cr);
    Fill(cr, 0xffc233);
}

void NotifThief(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 140, 160);
    EmergencyBadge(cr);
    // Cap, face with the robber's mask, shoulders.
    cairo_move_to(cr, 44, 50);
    cairo_curve_to(cr, 46, 30, 94, 30, 96, 50);
    cairo_close_path(cr);
    Fill(cr, Ink);
    cairo_rectangle(cr, 38, 48, 64, 7);
    Fill(cr, Ink);
    Circle(cr, 70, 68, 18);
    Fill(cr, White);
    RoundRect(cr, 48, 60, 44, 13, 6);
    Fill(cr, Ink);
    Circle(cr, 61, 66, 3.4);
    Circle(cr, 79, 66, 3.4);
    Fill(cr, White);
    cairo_move_to(cr, 40, 112);
    cairo_curve_to(cr, 42, 92, 56, 86, 70, 86);
    cairo_curve_to(cr, 84, 86, 98, 92, 100, 112);
    cairo_close_path(cr);
    Fill(cr, White);
}

// ---- The traffic light: three lamps in a dark housing, 150 x 58 ----

void TrafficLight(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 150, 58);
    RoundRect(cr, 2, 2, 146, 54, 27);
    FillOutlined(cr, 0x0d1322, 0x3a4766, 3);
}

namespace {
enum class Mark { Tick, Exclamation, Cross };

void Lamp(cairo_t* cr, double w, double h, unsigned colour, Mark mark, bool lit) {
    DesignBox box(cr, w, h, 44, 44);
    Circle(cr, 22, 22, 21);
    Fill(cr, lit ? colour : Tone(colour, -0.72));
    if (lit) {
        Circle(cr, 16, 14, 6);
        Fill(cr, White, 0.35);
    }
    // The mark is there lit or not, so the lamp's meaning never rests on its colour alone.
    const unsigned ink = lit ? Ink : Tone(colour, -0.45);
    RoundLine(cr);
    switch (mark) {
        case Mark::Tick:
            cairo_move_to(cr, 12, 23);
            cairo_line_to(cr, 19, 30);
            cairo_line_to(cr, 32, 14);
            Stroke(cr, ink, 5);
            break;
        case Mark::Exclamation:
            cairo_move_to(cr, 22, 10);
            cairo_line_to(cr, 22, 25);
            Stroke(cr, ink, 5.5);
            Circle(cr, 22, 33, 3.2);
            Fill(cr, ink);
            break;
        case Mark::Cross:
            cairo_move_to(cr, 14, 14);
            cairo_line_to(cr, 30, 30);
            cairo_move_to(cr, 30, 14);
            cairo_line_to(cr, 14, 30);
            Stroke(cr, ink, 5);
            break;
    }
}
}  // namespace

void LampGreenOn(cairo_t* cr, double w, double h, Look) { Lamp(cr, w, h, 0x2fd37a, Mark::Tick, true); }
void LampGreenOff(cairo_t* cr, double w, double h, Look) { Lamp(cr, w, h, 0x2fd37a, Mark::Tick, false); }
void LampYellowOn(cairo_t* cr, double w, double h, Look) { Lamp(cr, w, h, 0xffc928, Mark::Exclamation, true); }
void LampYellowOff(cairo_t* cr, double w, double h, Look) { Lamp(cr, w, h, 0xffc928, Mark::Exclamation, false); }
void LampRedOn(cairo_t* cr, double w, double h, Look) { Lamp(cr, w, h, 0xff4b3a, Mark::Cross, true); }
void LampRedOff(cairo_t* cr, double w, double h, Look) { Lamp(cr, w, h, 0xff4b3a, Mark::Cross, false); }

void LampGlow(cairo_t* cr, double w, double h, Look) { RadialGlow(cr, w / 2, h / 2, std::min(w, h) / 2, White, 0.85); }

}  // namespace frontend::painters
