/*
 * Paints the houses, power buildings and scenery of the game world with cairo. Every public
 * painter has the same signature, ignores its Look and works in a DesignBox, so the numbers are
 * design units; houses and wind towers share helpers that derive a whole picture from a few
 * proportions. Shapes are gathered in cairo's current path until a fill or stroke paints and
 * empties it. Later paint covers earlier paint, so the order of the steps decides what stands in
 * front.
 */
#include <cairo.h>

#include "frontend/ArtPainters.h"
#include "frontend/DesignBox.h"
#include "frontend/PaintKit.h"

// The pictures of the world: a flat, sunny side view with a little depth on the right-hand faces.
namespace frontend::painters {

using namespace paint;

namespace {

constexpr unsigned WindowLight = 0xffd66b;
constexpr unsigned WindowFrame = 0x6b4a3a;

enum class Roof { Gable, Flat, Gambrel, Hip };

// The house painters fill this by position, so the order of the fields matters: two swapped
// doubles still compile and only the picture shows it. As y grows downwards, roofTop must be the
// smaller number of the two heights.
struct HouseStyle {
    unsigned wall, roof;
    double left, right;  // wall extent in the 100-unit box
    double wallTop;      // where the roof sits
    double roofTop;
    Roof roof_kind;
    int cols, rows;
    bool chimney;
    double doorAt;  // centre of the door, as a fraction of the wall width
};

// The larger frame goes first and the pane covers all but 1.2 units of it on each side, so a
// window takes up 2.4 units more than w and h.
void Window(cairo_t* cr, double x, double y, double w, double h) {
    RoundRect(cr, x - 1.2, y - 1.2, w + 2.4, h + 2.4, 1.8);
    Fill(cr, WindowFrame);
    RoundRect(cr, x, y, w, h, 1.2);
    Fill(cr, WindowLight);
    cairo_rectangle(cr, x, y, w, h * 0.42);
    Fill(cr, 0xfff1b8, 0.7);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    Stroke(cr, WindowFrame, 1.2);
}

void House(cairo_t* cr, double w, double h, const HouseStyle& s) {
    DesignBox box(cr, w, h, 100, 100);
    const double base = 97, wallW = s.right - s.left;
    // Ground shadow.
    Ellipse(cr, (s.left + s.right) / 2, base + 1, wallW * 0.62, 3.2);
    Fill(cr, 0x1b2a3a, 0.18);
    // Walls: a lit front and a shaded right-hand strip for depth.
    cairo_rectangle(cr, s.left, s.wallTop, wallW, base - s.wallTop);
    Fill(cr, s.wall);
    cairo_rectangle(cr, s.right - wallW * 0.16, s.wallTop, wallW * 0.16, base - s.wallTop);
    Fill(cr, Tone(s.wall, -0.14));
    cairo_rectangle(cr, s.left, base - 4, wallW, 4);
    Fill(cr, Tone(s.wall, -0.3));
    if (s.chimney) {
        // Painted before the roof, which then hides the lower part. On HouseC the chimney spans x
        // 63.6 to 70.4 from y 10 down, and the gable crosses it between about y 19 and 24, so only
        // the part above shows.
        cairo_rectangle(cr, s.right - wallW * 0.3, s.roofTop + 2, wallW * 0.1, s.wallTop - s.roofTop);
        Fill(cr, 0x9c5a48);
        cairo_rectangle(cr, s.right - wallW * 0.32, s.roofTop, wallW * 0.14, 3);
        Fill(cr, 0x7d463a);
    }
    // Roof.
    const double over = 5, l = s.left - over, r = s.right + over, mid = (s.left + s.right) / 2;
    // Each outline reaches down to wallTop + 1, one unit into the wall, so no gap opens between
    // the two. The sloped roofs overhang by 5 units on each side, the flat slab by 3.
    switch (s.roof_kind) {
        case Roof::Gable: Polygon(cr, {l, s.wallTop + 1, mid, s.roofTop, r, s.wallTop + 1}); break;
        case Roof::Flat: RoundRect(cr, l + 2, s.roofTop, r - l - 4, s.wallTop - s.roofTop + 1, 1.5); break;
        case Roof::Gambrel: {
            // The knee lies 55 percent of the way down. For HouseG that is 34 * 0.55 = 18.7, so y
            // 30.7 at x 19.6, where a straight slope would be at about 35.6: the roof bulges
            // outwards.
            double k = (s.wallTop - s.roofTop) * 0.55;
            Polygon(cr, {l, s.wallTop + 1, s.left + wallW * 0.12, s.roofTop + k, mid, s.roofTop,
                         s.right - wallW * 0.12, s.roofTop + k, r, s.wallTop + 1});
            break;
        }
        case Roof::Hip: Polygon(cr, {l, s.wallTop + 1, s.left + wallW * 0.22, s.roofTop, s.right - wallW * 0.22, s.roofTop, r, s.wallTop + 1}); break;
    }
    Fill(cr, s.roof);
    // The right-hand slope in shade, and the eaves.
    if (s.roof_kind != Roof::Flat) {
        // This triangle is the right half of a gable and lies inside the hip and gambrel outlines
        // too, so one shape serves all three.
        Polygon(cr, {mid, s.roofTop, r, s.wallTop + 1, mid, s.wallTop + 1});
        Fill(cr, Tone(s.roof, -0.16));
    }
    cairo_rectangle(cr, l, s.wallTop - 0.5, r - l, 3);
    Fill(cr, Tone(s.roof, -0.32));
    // Door.
    const double dw = std::min(14.0, wallW * 0.2), dx = s.left + wallW * s.doorAt - dw / 2, dh = std::min(24.0, (base - s.wallTop) * 0.55);
    RoundRect(cr, dx, base - dh, dw, dh, 2);
    Fill(cr, 0x7a4b34);
    Circle(cr, dx + dw * 0.78, base - dh * 0.45, 1.1);
    Fill(cr, 0xf2c94c);
    // Windows in a grid above and beside the door.
    const double winTop = s.wallTop + 6, winBottom = base - 8;
    // The wall is split into equal cells with a window at the centre of each. A count of zero
    // gives no windows, as the loops then do not run.
    const double cellW = wallW / s.cols, cellH = (winBottom - winTop) / s.rows;
    for (int row = 0; row < s.rows; ++row)
        for (int col = 0; col < s.cols; ++col) {
            double cx = s.left + cellW * (col + 0.5), cy = winTop + cellH * (row + 0.5);
            // Only the bottom row can run into the door. On HouseB the door's centre is at 33.2
            // and the limit is (14 + 15.4) / 2 = 14.7: the window at 22 is 11.2 away and is left
            // out, the one at 50 is 16.8 away and stays.
            if (row == s.rows - 1 && std::fabs(cx - (dx + dw / 2)) < (dw + cellW * 0.55) / 2) continue;
            double ww = std::min(cellW * 0.52, 13.0), wh = std::min(cellH * 0.62, 14.0);
            Window(cr, cx - ww / 2, cy - wh / 2, ww, wh);
        }
}

}  // namespace

void HouseA(cairo_t* cr, double w, double h, Look) {
    // Two columns just clear a centred door: the windows are 16 units from its centre and the
    // limit is 15.2.
    House(cr, w, h, {0xf4d6a0, 0xd9534f, 18, 82, 56, 24, Roof::Gable, 2, 1, false, 0.5});
}
void HouseB(cairo_t* cr, double w, double h, Look) {
    House(cr, w, h, {0xf7c9b6, 0x8e5b4a, 8, 92, 60, 38, Roof::Hip, 3, 1, true, 0.3});
}
void HouseC(cairo_t* cr, double w, double h, Look) {
    House(cr, w, h, {0xcfe3f7, 0x4f5d75, 16, 84, 36, 10, Roof::Gable, 2, 2, true, 0.5});
}
void HouseD(cairo_t* cr, double w, double h, Look) {
    House(cr, w, h, {0xf2e8cf, 0x5ba36b, 12, 88, 40, 16, Roof::Hip, 3, 2, false, 0.5});
}
void HouseE(cairo_t* cr, double w, double h, Look) {
    House(cr, w, h, {0xffe3b3, 0xe9823a, 24, 76, 30, 4, Roof::Gable, 2, 3, true, 0.5});
}
void HouseF(cairo_t* cr, double w, double h, Look) {
    // The door's centre is at x 70, so the third column loses its bottom window (centre 76.7) and
    // the other two keep theirs.
    House(cr, w, h, {0xe6ebf0, 0x3d6fb6, 10, 90, 34, 28, Roof::Flat, 3, 2, false, 0.75});
}
void HouseG(cairo_t* cr, double w, double h, Look) {
    House(cr, w, h, {0xf5b7a5, 0xa14a3b, 10, 90, 46, 12, Roof::Gambrel, 3, 2, false, 0.5});
}
void HouseH(cairo_t* cr, double w, double h, Look) {
    House(cr, w, h, {0xd5e8c8, 0x6b8e5a, 20, 80, 22, 6, Roof::Flat, 2, 4, false, 0.5});
}

void HouseWindow(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    RadialGlow(cr, 50, 50, 50, 0xffe08a, 0.55);
    RoundRect(cr, 24, 24, 52, 52, 6);
    Fill(cr, 0xffe28a);
    RoundRect(cr, 32, 32, 36, 24, 4);
    Fill(cr, 0xfff6d2, 0.9);
}

void HouseGlow(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    RadialGlow(cr, 50, 50, 50, 0xffd36b, 0.6);
}

void MoneyPopUp(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    // The darker disc sits 3 units lower than the face painted over it, which leaves a rim at the
    // bottom and gives the coin its thickness.
    Circle(cr, 50, 53, 42);
    Fill(cr, 0xb8861f);
    Circle(cr, 50, 50, 42);
    Fill(cr, 0xf2c94c);
    Circle(cr, 50, 50, 33);
    Stroke(cr, 0xd9a92f, 4);
    BoltPathIn(cr, 50 - 30, 50 - 30, 60, 60);
    Fill(cr, 0xfff5d1);
}

void Hill(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 300, 100);
    cairo_move_to(cr, 0, 100);
    cairo_curve_to(cr, 60, 20, 110, 6, 150, 6);
    // Mirrors the first curve about x 150. The control points on both sides of the summit share
    // its height, 6, so the curves join without a kink.
    cairo_curve_to(cr, 190, 6, 240, 20, 300, 100);
    cairo_close_path(cr);
    // The gradient becomes cairo's source, so the path is filled with cairo_fill; Fill would bring
    // a colour of its own.
    VerticalGradient(cr, 6, 100, 0xa6dc8a, 0x79c267);
    cairo_fill(cr);
}

void Road(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 800, 100);
    cairo_rectangle(cr, 0, 18, 800, 64);
    Fill(cr, 0x767c8a);
    cairo_rectangle(cr, 0, 18, 800, 5);
    Fill(cr, 0xc9ced6);
    cairo_rectangle(cr, 0, 77, 800, 5);
    Fill(cr, 0xc9ced6);
    // Dashes of 24 with gaps of 20. The last starts at 756 and ends at 780, inside the road.
    for (double x = 8; x < 800; x += 44) {
        cairo_rectangle(cr, x, 47, 24, 6);
        Fill(cr, 0xf4f4f0);
    }
}

void Tree(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 80, 100);
    Ellipse(cr, 40, 97, 22, 3);
    Fill(cr, 0x1b2a3a, 0.18);
    Polygon(cr, {36, 98, 37.5, 56, 42.5, 56, 44, 98});
    Fill(cr, 0x8b5e3c);
    Circle(cr, 40, 40, 27);
    Circle(cr, 24, 54, 17);
    Circle(cr, 56, 52, 19);
    Fill(cr, 0x5db363);
    Circle(cr, 56, 52, 19);
    Circle(cr, 50, 28, 14);
    Fill(cr, 0x4a9e55);
    Circle(cr, 32, 32, 9);
    Fill(cr, 0x79c97c);
}

void Cloud(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 200, 100);
    auto shape = [&](double dy) {
        Circle(cr, 62, 60 + dy, 30);
        Circle(cr, 102, 46 + dy, 38);
        Circle(cr, 145, 62 + dy, 28);
        Circle(cr, 32, 74 + dy, 20);
        Circle(cr, 172, 76 + dy, 20);
        RoundRect(cr, 30, 60 + dy, 144, 36, 18);
    };
    // The tinted copy, 3 units lower, shows only as a shaded lower edge under the white one. The
    // shape reaches y 96, so this shift still fits the box.
    shape(3);
    Fill(cr, 0xd8ebf6);
    shape(0);
    Fill(cr, 0xffffff);
}

void PowerPlant(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 140, 100);
    // Steam over the cooling tower.
    Circle(cr, 26, 18, 9);
    Circle(cr, 36, 13, 11);
    Circle(cr, 46, 19, 8);
    // One fill for all three puffs: filled singly at this opacity, their overlaps would look
    // denser.
    Fill(cr, 0xffffff, 0.92);
    // Cooling tower: a waisted shell.
    cairo_move_to(cr, 8, 92);
    cairo_curve_to(cr, 18, 62, 20, 42, 18, 26);
    cairo_line_to(cr, 50, 26);
    cairo_curve_to(cr, 48, 42, 50, 62, 60, 92);
    cairo_close_path(cr);
    LinearGradient(cr, 8, 0, 60, 0, {{0, 0.86, 0.89, 0.93}, {0.55, 0.80, 0.84, 0.89}, {1, 0.64, 0.69, 0.77}});
    cairo_fill(cr);
    Ellipse(cr, 34, 26, 16, 2.6);
    Fill(cr, 0x8391a6);
    cairo_rectangle(cr, 17, 76, 36, 4);
    Fill(cr, 0xb9c3d1);
    // Chimney with warning stripes.
    cairo_rectangle(cr, 124, 14, 9, 78);
    Fill(cr, 0xf4f6f8);
    // Stripes start at 18, 32 and 46, each 7 high with a gap of 7.
    for (double y = 18; y < 60; y += 14) {
        cairo_rectangle(cr, 124, y, 9, 7);
        Fill(cr, 0xe4574b);
    }
    cairo_rectangle(cr, 122.5, 11, 12, 4);
    Fill(cr, 0x4b566a);
    // Main hall.
    cairo_rectangle(cr, 54, 50, 70, 42);
    Fill(cr, 0xeef2f6);
    cairo_rectangle(cr, 112, 50, 12, 42);
    Fill(cr, 0xd3dae3);
    // The roof overhangs the hall by 3 units and on the right covers a strip of the chimney, so
    // the chimney has to be painted earlier.
    cairo_rectangle(cr, 51, 43, 76, 8);
    Fill(cr, 0x56667e);
    for (double x = 58; x < 110; x += 10) {
        cairo_rectangle(cr, x, 56, 7, 9);
        Fill(cr, 0x8cc4f0);
    }
    RoundRect(cr, 98, 70, 14, 22, 1.5);
    Fill(cr, 0x7a889c);
    // The emblem: a bolt on a navy disc, the sign of the game's power.
    Circle(cr, 76, 78, 11);
    Fill(cr, 0x2f3e5c);
    BoltPathIn(cr, 76 - 8, 78 - 8, 16, 16);
    Fill(cr, 0xffc83d);
    // Platform.
    RoundRect(cr, 2, 90, 136, 9, 3);
    Fill(cr, 0xaab4c2);
}

void Substation(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 130, 100);
    RoundRect(cr, 3, 84, 124, 14, 3);
    Fill(cr, 0xc4ccd6);
    // Gantry with hanging insulators.
    for (double x : {16.0, 110.0}) {
        cairo_rectangle(cr, x, 26, 4, 60);
        Fill(cr, 0x8d99ab);
    }
    cairo_rectangle(cr, 14, 24, 102, 5);
    Fill(cr, 0x7b879a);
    for (double x : {44.0, 65.0, 86.0}) {
        for (int i = 0; i < 3; ++i) {
            Ellipse(cr, x, 32 + i * 4, 4, 1.6);
            Fill(cr, 0xe9eef3);
        }
    }
    // Transformers.
    for (double x : {26.0, 70.0}) {
        for (double ix : {x + 7, x + 17, x + 27})
            if (ix < x + 32) {
                // These reach y 55, one unit into the body painted next, so they seem to stand on
                // it.
                cairo_rectangle(cr, ix - 1.5, 46, 3, 9);
                Fill(cr, 0x9c6b4e);
            }
        RoundRect(cr, x, 54, 34, 32, 2);
        Fill(cr, 0x7d8ba1);
        cairo_rectangle(cr, x + 26, 54, 8, 32);
        Fill(cr, 0x67758b);
        // Six fins, the last at x + 24, keep clear of the shaded side that begins at x + 26.
        for (double fx = x + 4; fx < x + 25; fx += 4) {
            cairo_move_to(cr, fx, 58);
            cairo_line_to(cr, fx, 82);
            Stroke(cr, 0x66748a, 1.2);
        }
    }
    // Fence in front.
    for (double x = 6; x <= 124; x += 14) {
        cairo_rectangle(cr, x, 70, 2, 24);
        Fill(cr, 0x97a3b4);
    }
    cairo_rectangle(cr, 6, 70, 120, 2);
    Fill(cr, 0x97a3b4);
    // The diagonals start and end outside the fence so that its corners are filled too, and the
    // clip trims them. A clip can only be narrowed, so the restore is what ends it.
    cairo_save(cr);
    cairo_rectangle(cr, 6, 72, 120, 22);
    cairo_clip(cr);
    for (double x = -20; x < 140; x += 6) {
        cairo_move_to(cr, x, 72);
        cairo_line_to(cr, x + 22, 94);
        cairo_move_to(cr, x + 22, 72);
        cairo_line_to(cr, x, 94);
    }
    // The whole mesh is stroked as one path, so the crossings are not painted twice.
    Stroke(cr, 0x97a3b4, 0.7, 0.8);
    cairo_restore(cr);
    // Warning sign.
    Polygon(cr, {65, 74, 74, 92, 56, 92});
    FillOutlined(cr, 0xffc83d, 0x2f3e5c, 1.4);
    BoltPathIn(cr, 61, 79, 9, 11);
    Fill(cr, 0x2f3e5c);
}

void Pole(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 30, 100);
    Ellipse(cr, 15, 98, 8, 1.6);
    Fill(cr, 0x1b2a3a, 0.2);
    TaperedPost(cr, 15, 98, 10, 2.5, 1.5, 0x8a6446, 0x74533a);
    RoundRect(cr, 2, 14, 26, 4, 1);
    Fill(cr, 0x6e4f37);
    for (double x : {5.0, 15.0, 25.0}) {
        RoundRect(cr, x - 2, 7, 4, 7.5, 1.5);
        Fill(cr, 0x8fd1b6);
        cairo_rectangle(cr, x - 2, 9.5, 4, 1.2);
        Fill(cr, 0x5fae92);
    }
}

namespace {
// Here dw is the width of the design box, whose height stays 100. The head's size follows topHalf:
// 1.6 * 4.4 = 7.04 units wide on the small tower, 2.1 * 4.4 = 9.24 on the big one.
void Tower(cairo_t* cr, double w, double h, double dw, double baseHalf, double topHalf, bool big) {
    DesignBox box(cr, w, h, dw, 100);
    const double c = dw / 2;
    if (big) {
        Ellipse(cr, c, 98, baseHalf * 2.2, 1.8);
        Fill(cr, 0x1b2a3a, 0.2);
    }
    TaperedPost(cr, c, 99, 12, baseHalf, topHalf, 0xf4f7fa, 0xd6dde6);
    if (big) {
        cairo_rectangle(cr, c - baseHalf * 0.97, 88, baseHalf * 1.94, 3);
        Fill(cr, 0x2f80ed);
    }
    // The head spans y 6 to 14 and hides the post's top end at 12, so it must come after the post.
    RoundRect(cr, c - topHalf * 2.2, 6, topHalf * 4.4, 8, 3);
    Fill(cr, 0xe9eef3);
    RoundRect(cr, c - topHalf * 2.2, 10, topHalf * 4.4, 4, 2);
    Fill(cr, 0xc9d2dd);
}
}  // namespace

void WindTowerSmall(cairo_t* cr, double w, double h, Look) { Tower(cr, w, h, 20, 3.2, 1.6, false); }
void WindTowerBig(cairo_t* cr, double w, double h, Look) { Tower(cr, w, h, 24, 4.4, 2.1, true); }

void WindRotor(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    cairo_translate(cr, 50, 50);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The origin is now the hub, so each blade turns about it. Without the save and restore
        // the angles would add up to 0, 120 and 360 degrees, and the third blade would land on the
        // first.
        cairo_rotate(cr, i * 2 * Pi / 3);
        cairo_move_to(cr, -3.5, 0);
        cairo_curve_to(cr, -6.5, -18, -4, -38, 0, -48);
        cairo_curve_to(cr, 2.2, -38, 4, -18, 3.5, 0);
        cairo_close_path(cr);
        FillOutlined(cr, 0xf7f9fb, 0xb9c4d1, 1.1);
        cairo_restore(cr);
    }
    Circle(cr, 0, 0, 6.5);
    FillOutlined(cr, 0xdde3ea, 0x9aa6b6, 1.2);
}

void Billboard(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 160, 100);
    for (double x : {40.0, 114.0}) {
        cairo_rectangle(cr, x, 60, 6, 40);
        Fill(cr, 0x8d99ab);
    }
    RoundRect(cr, 4, 4, 152, 64, 12);
    Fill(cr, 0x233450);
    RoundRect(cr, 6, 6, 148, 60, 10);
    Stroke(cr, 0xffc83d, 3.2);
}

void Spark(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    RadialGlow(cr, 50, 50, 46, 0xffd84d, 0.7);
    // Four long points 44 units from the centre alternate with four inner corners about 10 units
    // from it.
    Polygon(cr, {50, 6, 57, 43, 94, 50, 57, 57, 50, 94, 43, 57, 6, 50, 43, 43});
    Fill(cr, 0xfffbe6);
}

// A leaf turning in the wind: a pointed oval with its middle vein.
void Leaf(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    cairo_move_to(cr, 12, 78);
    cairo_curve_to(cr, 18, 30, 52, 12, 90, 10);
    cairo_curve_to(cr, 86, 50, 60, 84, 12, 78);
    cairo_close_path(cr);
    Fill(cr, 0xf4f4f4);
    cairo_move_to(cr, 14, 76);
    cairo_curve_to(cr, 40, 56, 60, 36, 86, 14);
    Stroke(cr, 0xb8b8b8, 4);
}

// A streak of wind: a thin line, fading at both ends.
void WindStreak(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 400, 100);
    // The last number of each stop is its opacity: full strength of 0.9 holds from x 140 to 320.
    // The source may be set before the path, as cairo keeps the two apart.
    LinearGradient(cr, 0, 0, 400, 0, {{0, 1, 1, 1, 0}, {0.35, 1, 1, 1, 0.9}, {0.8, 1, 1, 1, 0.9}, {1, 1, 1, 1, 0}});
    RoundRect(cr, 0, 38, 400, 24, 12);
    cairo_fill(cr);
}

void Puff(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 100);
    RadialGlow(cr, 50, 50, 48, 0xffffff, 0.95);
}

void Cable(cairo_t* cr, double w, double h, Look) {
    DesignBox box(cr, w, h, 100, 20);
    // The gradient runs over x 10 to 90, exactly the length of the bar, so both ends fade to
    // nothing and the middle is solid.
    LinearGradient(cr, 10, 0, 90, 0, {{0, 1, 0.96, 0.69, 0}, {0.5, 1, 0.97, 0.75, 1}, {1, 1, 0.96, 0.69, 0}});
    RoundRect(cr, 10, 5, 80, 10, 5);
    cairo_fill(cr);
}

}  // namespace frontend::painters
