/*
 * Paints buttons, panels, tabs, progress bars, icons and the logo through cairo, with no state
 * kept between calls. Framed shapes take their corner radius from the size they are given and
 * derive lips and highlights from it, while icons and the logo use fixed coordinates in a 100 x
 * 100 design box. Layers go from back to front, so the order of the fills decides what stays
 * visible. Only the raised buttons and the inactive tab change with the look; the other painters
 * ignore it.
 */
#include <cairo.h>
#include <numbers>

#include "frontend/ArtPainters.h"
#include "frontend/DesignBox.h"
#include "frontend/PaintKit.h"

// The pictures of the user interface. Framed pictures are painted into a small square whose corners
// become the corners of the element and whose middle is stretched; their shapes therefore only vary
// near the edges.
namespace frontend::painters {

using namespace paint;

namespace {

// Every disabled button gets these two greys, whatever body colour it was asked for.
constexpr unsigned DisabledBody = 0xc3cad4;
constexpr unsigned DisabledLip = 0xa3acb9;

// Leaves about two units of straight edge between the corners on the shorter side, the part that
// can stretch: 64 x 64 gives (64 - 2) / 2 = 31. Tiny sizes stop at 1.
double Radius(double w, double h) { return std::max(1.0, (std::min(w, h) - 2) / 2); }

// A w x h slab with corners of radius r, raised on a lip `lip` deep that shows below its face.
void OnLip(cairo_t* cr, double w, double h, double r, double lip, unsigned lipColour, unsigned face) {
    // Both slabs are h - lip high and lie `lip` apart, so together they fill h exactly. The face
    // must come second: it hides all of the lower slab but the strip along the bottom.
    RoundRect(cr, 0, lip, w, h - lip, r);
    Fill(cr, lipColour);
    RoundRect(cr, 0, 0, w, h - lip, r);
    Fill(cr, face);
}

// A raised button: its body sits on a darker lip, which disappears when it is pressed down.
void RaisedButton(cairo_t* cr, double w, double h, Look look, unsigned body) {
    // At 64 x 64 the radius is 31 and the lip 9.3; the floor of 2 keeps the lip visible on small
    // pictures.
    const double r = Radius(w, h), lip = std::max(2.0, r * 0.3);
    if (look == Look::Pressed) {
        // The pressed body takes the place the lip slab had, leaving the top `lip` units
        // unpainted. The outer bounds stay the same, so the button seems to sink without changing
        // size.
        RoundRect(cr, 0, lip, w, h - lip, r);
        Fill(cr, Tone(body, -0.12));
        RoundRect(cr, 1.5, lip + 1.5, w - 3, h - lip - 3, r - 1.5);
        Stroke(cr, Tone(body, -0.3), 1.5, 0.5);
        return;
    }
    const bool disabled = look == Look::Disabled;
    OnLip(cr, w, h, r, lip, disabled ? DisabledLip : Tone(body, -0.32), disabled ? DisabledBody : body);
    if (look == Look::Normal) {
        // A faint pill of light near the top edge, its radius half its height. Disabled buttons go
        // without it and look flat.
        RoundRect(cr, r * 0.35, lip * 0.35, w - r * 0.7, r * 0.5, r * 0.25);
        Fill(cr, 0xffffff, 0.18);
    }
}

}  // namespace

// The plain button is white, so that the colour the scene tints it with is the colour it shows.
void ButtonPlain(cairo_t* cr, double w, double h, Look look) { RaisedButton(cr, w, h, look, 0xffffff); }
void ButtonGreen(cairo_t* cr, double w, double h, Look look) { RaisedButton(cr, w, h, look, 0x27ae60); }
void ButtonOrange(cairo_t* cr, double w, double h, Look look) { RaisedButton(cr, w, h, look, 0xf2994a); }

void Panel(cairo_t* cr, double w, double h, Look) {
    const double r = Radius(w, h), lip = std::max(2.0, r * 0.16);
    OnLip(cr, w, h, r, lip, 0xc9d3df, 0xffffff);
    // The path runs half the stroke's width inside the face, so the outer edge of the 1.5 wide
    // border meets the face's edge instead of spilling over the lip. The radius shrinks by the
    // same 0.75 to keep the corners concentric.
    RoundRect(cr, 0.75, 0.75, w - 1.5, h - lip - 1.5, r - 0.75);
    Stroke(cr, 0xdbe2eb, 1.5);
}

void Sheet(cairo_t* cr, double w, double h, Look) {
    const double r = Radius(w, h);
    RoundRect(cr, 0, 0, w, h, r);
    Fill(cr, 0xf3f6fa);
    RoundRect(cr, 1, 1, w - 2, h - 2, r - 1);
    Stroke(cr, 0xffffff, 2);
}

void Tab(cairo_t* cr, double w, double h, Look look) {
    const double r = Radius(w, h);
    RoundRect(cr, 0, 0, w, h, r);
    Fill(cr, look == Look::Pressed ? 0xc6d1de : look == Look::Disabled ? 0xeceff3 : 0xdde5ef);
}

void TabActive(cairo_t* cr, double w, double h, Look) {
    const double r = Radius(w, h), bar = std::max(2.0, r * 0.4);
    RoundRect(cr, 0, 0, w, h, r);
    Fill(cr, 0xffffff);
    // The clip makes the square-ended bar follow the rounded bottom corners. A cairo clip can only
    // be narrowed, so the save and restore around it are what lift it again.
    cairo_save(cr);
    RoundRect(cr, 0, 0, w, h, r);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, h - bar, w, bar);
    Fill(cr, 0x2f80ed);
    cairo_restore(cr);
}

void ProgressBack(cairo_t* cr, double w, double h, Look) {
    const double r = Radius(w, h);
    RoundRect(cr, 0, 0, w, h, r);
    Fill(cr, 0x22324d, 0.92);
    RoundRect(cr, 0, 0, w, h * 0.5, r);
    Fill(cr, 0x0b1426, 0.25);
}

void ProgressFill(cairo_t* cr, double w, double h, Look) {
    const double r = Radius(w, h);
    RoundRect(cr, 0, 0, w, h, r);
    Fill(cr, 0xd9a92f);
    // The lighter gold stops short of the bottom, so a strip of the darker one shows as a shaded
    // edge, 9.3 deep at 64 x 64.
    RoundRect(cr, 0, 0, w, h - std::max(1.5, r * 0.3), r);
    Fill(cr, 0xf6c945);
    RoundRect(cr, r * 0.4, h * 0.12, w - r * 0.8, r * 0.55, r * 0.3);
    Fill(cr, 0xffe89a, 0.8);
}

void IconMoney(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0xf2c94c);
    Circle(cr, 50, 50, 34);
    Stroke(cr, 0xd9a92f, 5);
    BoltPathIn(cr, 20, 20, 60, 60);
    Fill(cr, 0xfff8e0);
}

void IconUpgrade(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0x27ae60);
    // Clockwise from the tip at (50, 18): a head 56 wide, then a shaft 22 wide, both centred on x
    // = 50.
    Polygon(cr, {50, 18, 78, 50, 61, 50, 61, 80, 39, 80, 39, 50, 22, 50});
    Fill(cr, 0xffffff);
}

void IconLab(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0x9b51e0);
    // A flask: neck, shoulders and a liquid-filled belly.
    cairo_move_to(cr, 42, 20);
    cairo_line_to(cr, 58, 20);
    cairo_line_to(cr, 58, 40);
    cairo_line_to(cr, 76, 72);
    cairo_curve_to(cr, 79, 78, 76, 82, 70, 82);
    cairo_line_to(cr, 30, 82);
    cairo_curve_to(cr, 24, 82, 21, 78, 24, 72);
    cairo_line_to(cr, 42, 40);
    cairo_close_path(cr);
    Fill(cr, 0xffffff);
    // The liquid stays inside the glass so that a white wall remains: at y = 64 the flask reaches
    // x = 71.5 and the liquid stops at 67.
    Polygon(cr, {33, 64, 67, 64, 73, 76, 27, 76});
    Fill(cr, 0x6fe3c9);
    Circle(cr, 46, 56, 3);
    Circle(cr, 55, 49, 2.2);
    Fill(cr, 0xd8c2f4);
}

void IconLock(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    // The new sub-path keeps cairo from joining an earlier point to the arc. With y pointing down,
    // Pi to 2 Pi runs over the top, from (30, 40) to (70, 40).
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 40, 20, Pi, 2 * Pi);
    cairo_line_to(cr, 70, 50);
    cairo_move_to(cr, 30, 50);
    cairo_line_to(cr, 30, 40);
    Stroke(cr, 0x5b6b82, 9);
    // Painted after the shackle to cover the ends of its legs at y = 50. This darker copy reaches
    // 92 and the lighter one 88, which leaves a lip of 4.
    RoundRect(cr, 20, 48, 60, 44, 9);
    Fill(cr, 0xd9a92f);
    RoundRect(cr, 20, 46, 60, 42, 9);
    Fill(cr, 0xf2c94c);
    Circle(cr, 50, 62, 6);
    Fill(cr, 0x5b4a1f);
    cairo_rectangle(cr, 47.5, 64, 5, 12);
    Fill(cr, 0x5b4a1f);
}

void IconClose(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0xeb5757);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 34, 34);
    cairo_line_to(cr, 66, 66);
    cairo_move_to(cr, 66, 34);
    cairo_line_to(cr, 34, 66);
    Stroke(cr, 0xffffff, 10);
}

void IconGear(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0x56688a);
    // Eight teeth round a wheel, with the hole in the middle.
    constexpr int Teeth = 8;
    for (int i = 0; i < Teeth; ++i) {
        // Each tooth is placed from an unturned box, i * 45 degrees round the centre; without the
        // restore the moves and turns would add up.
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, i * 2 * std::numbers::pi / Teeth);
        RoundRect(cr, -6.5, -33, 13, 16, 3);
        Fill(cr, 0xffffff);
        cairo_restore(cr);
    }
    // The wheel's radius of 23 covers the teeth's inner ends at 17 and lets them stand out by 10.
    // The hole is no real gap but a dot in the disc's colour.
    Circle(cr, 50, 50, 23);
    Fill(cr, 0xffffff);
    Circle(cr, 50, 50, 9);
    Fill(cr, 0x56688a);
}

namespace {
// A magnifying glass on a blue disc, with a plus or a minus in its lens.
void Magnifier(cairo_t* cr, double w, double h, bool plus) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0x3d8bfd);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 58, 58);
    cairo_line_to(cr, 74, 74);
    Stroke(cr, 0xffffff, 11);
    Circle(cr, 44, 44, 20);
    Stroke(cr, 0xffffff, 7);
    // The bars reach 9 units either side of the lens centre (44, 44), well inside the ring, whose
    // inner edge is at 20 - 3.5 = 16.5.
    cairo_move_to(cr, 35, 44);
    cairo_line_to(cr, 53, 44);
    if (plus) {
        cairo_move_to(cr, 44, 35);
        cairo_line_to(cr, 44, 53);
    }
    Stroke(cr, 0xffffff, 6);
}
}  // namespace

void IconZoomIn(cairo_t* cr, double w, double h, Look) { Magnifier(cr, w, h, true); }
void IconZoomOut(cairo_t* cr, double w, double h, Look) { Magnifier(cr, w, h, false); }

void IconBolt(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    BoltPath(cr);
    FillOutlined(cr, 0xffc83d, 0xb37a12, 4);
}

void IconClock(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0x2f80ed);
    Circle(cr, 50, 50, 32);
    Fill(cr, 0xffffff);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The long hand points straight up and the short one about 118 degrees clockwise from it, so
    // the clock reads close to four.
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 50, 29);
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 65, 58);
    Stroke(cr, 0x22324d, 6);
}

void IconHouse(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    IconDisc(cr, 0xf2994a);
    Polygon(cr, {50, 20, 80, 48, 72, 48, 72, 78, 28, 78, 28, 48, 20, 48});
    Fill(cr, 0xffffff);
    // The door ends on the house's ground line at y = 78 and takes the disc's colour, so it looks
    // cut out.
    RoundRect(cr, 44, 58, 12, 20, 2);
    Fill(cr, 0xf2994a);
}

void Logo(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    RoundRect(cr, 4, 6, 92, 92, 22);
    Fill(cr, 0x1b5fb8);
    RoundRect(cr, 4, 2, 92, 92, 22);
    // The gradient spans the face from its top at 2 to its bottom at 94, and is filled by cairo
    // directly because Fill takes a flat colour.
    VerticalGradient(cr, 2, 94, 0x2f80ed, 0x21c7b7);
    cairo_fill(cr);
    // Moving comes before scaling, or the offsets would shrink too. A 100-unit box then covers 16
    // to 84 across and 14 to 82 down, centred on the face at (50, 48) rather than on the whole
    // logo with its lip.
    cairo_translate(cr, 16, 14);
    cairo_scale(cr, 0.68, 0.68);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    BoltPath(cr);
    FillOutlined(cr, 0xffd84d, 0x15396e, 5);
}

}  // namespace frontend::painters
