/*
 * Maps picture names to the records that say how each is painted, and paints from those records.
 * The table is built once, through one helper each for whole pictures, framed ones and gradients.
 * A caller looks a name up with Find and hands the record to Paint, which runs its painter or, if
 * it has none, fills with its gradient. For a name that Find does not know there is PaintMissing.
 * The painters themselves come from ArtPainters.h; here they are only tied to names, proportions
 * and pixel limits.
 */
#include "frontend/Art.h"

#include <cairo.h>

#include <map>

#include "frontend/ArtPainters.h"
#include "frontend/PaintKit.h"
#include "scene/Sprites.h"

namespace frontend {

namespace {

using namespace painters;

// For pictures painted whole. The aspect is width over height, so 0.3 stands tall and 8 lies wide.
SpriteInfo Picture(painters::Painter p, float aspect, int maxPixels = 1024) {
    SpriteInfo i;
    i.paint = p;
    i.aspect = aspect;
    i.maxPixels = maxPixels;
    return i;
}

// The aspect stays at its default of 1, since a framed picture is stretched to its box and only
// the corners keep their size.
SpriteInfo Framed(painters::Painter p, float corner, bool pressable) {
    SpriteInfo i;
    i.paint = p;
    i.framed = true;
    i.corner = corner;
    i.pressable = pressable;
    return i;
}

// Leaves the painter null, which is what sends Paint to its gradient branch. Equal ends give a
// plain colour.
SpriteInfo Gradient(unsigned top, unsigned bottom, float alpha = 1) {
    SpriteInfo i;
    i.gradient = true;
    i.top = top;
    i.bottom = bottom;
    i.alpha = alpha;
    return i;
}

// Built on the first call and constant afterwards, so the pointers Find returns stay valid while
// the program runs.
const std::map<std::string, SpriteInfo>& Table() {
    static const std::map<std::string, SpriteInfo> table = [] {
        // Entries are assigned by name: a name used twice would silently keep only the later
        // picture.
        std::map<std::string, SpriteInfo> t;
        t[Sprites::Sky] = Gradient(0x63bdec, 0xd3f0fb);
        t[Sprites::Ground] = Gradient(0x8ad37a, 0x62b35c);
        // Neighbouring bands share a colour where they meet: this one ends in 0x63bdec, where Sky
        // starts, and GroundDeep starts in 0x62b35c, where Ground ends. Change both sides together
        // or a seam appears.
        t[Sprites::SkyHigh] = Gradient(0x3f95d6, 0x63bdec);
        t[Sprites::GroundDeep] = Gradient(0x62b35c, 0x4a9446);
        t[Sprites::SkyTop] = Gradient(0x3f95d6, 0x3f95d6);
        t[Sprites::GroundBottom] = Gradient(0x4a9446, 0x4a9446);
        t[Sprites::Hill] = Picture(Hill, 3);
        // The limit applies to the longer side: at 8 to 1, 2048 pixels across leave 256 for the
        // height, where the default 1024 would leave 128.
        t[Sprites::Road] = Picture(Road, 8, 2048);
        t[Sprites::Tree] = Picture(Tree, 0.8f);
        t[Sprites::Cloud] = Picture(Cloud, 2);
        t[Sprites::PowerPlant] = Picture(PowerPlant, 1.4f);
        t[Sprites::Substation] = Picture(Substation, 1.3f);
        t[Sprites::Pole] = Picture(Pole, 0.3f);
        // Painters are matched to Sprites::Houses by position, so that list must keep the order A
        // to H and hold no more than these eight.
        const painters::Painter houses[] = {HouseA, HouseB, HouseC, HouseD, HouseE, HouseF, HouseG, HouseH};
        for (std::size_t i = 0; i < Sprites::Houses.size(); ++i) t[Sprites::Houses[i]] = Picture(houses[i], 1);
        t[Sprites::HouseWindow] = Picture(HouseWindow, 1, 256);
        t[Sprites::HouseGlow] = Picture(HouseGlow, 1, 512);
        t[Sprites::MoneyPopUp] = Picture(MoneyPopUp, 1, 256);
        t[Sprites::WindTowerSmall] = Picture(WindTowerSmall, 0.2f);
        t[Sprites::WindTowerBig] = Picture(WindTowerBig, 0.24f);
        t[Sprites::WindRotor] = Picture(WindRotor, 1);
        t[Sprites::Billboard] = Picture(Billboard, 1.6f);
        t[Sprites::Spark] = Picture(Spark, 1, 128);
        t[Sprites::Leaf] = Picture(Leaf, 1, 128);
        t[Sprites::WindStreak] = Picture(WindStreak, 4, 256);
        t[Sprites::Puff] = Picture(Puff, 1, 256);
        t[Sprites::CableTexture] = Picture(Cable, 5, 256);
        t[Sprites::CarStation] = Picture(CarStation, 1.3f, 512);
        t[Sprites::Car] = Picture(Car, 1.57f, 512);
        t[Sprites::TrainStation] = Picture(TrainStation, 2.67f, 512);
        t[Sprites::Train] = Picture(Train, 2.93f, 512);
        // So long a strip gets only about 62 pixels of height even at the 2048 limit.
        t[Sprites::Track] = Picture(Track, 33, 2048);
        t[Sprites::Portal] = Picture(Portal, 0.67f, 256);
        t[Sprites::LeverBase] = Picture(LeverBase, 1.375f, 256);
        t[Sprites::LeverHandle] = Picture(LeverHandle, 0.3f, 256);
        t[Sprites::LampOn] = Picture(LampOn, 1, 128);
        t[Sprites::LampOff] = Picture(LampOff, 1, 128);
        t[Sprites::BulbOn] = Picture(BulbOn, 1, 128);
        t[Sprites::BulbOff] = Picture(BulbOff, 1, 128);
        t[Sprites::BulbGlow] = Picture(BulbGlow, 1, 256);
        t[Sprites::SecurityPole] = Picture(SecurityPole, 0.4f, 512);
        t[Sprites::SecurityPoleSecured] = Picture(SecurityPoleSecured, 0.4f, 512);
        t[Sprites::ThiefCar] = Picture(ThiefCar, 2, 512);
        // The f matters: as whole numbers 50 / 85 would be 0.
        t[Sprites::Thief] = Picture(Thief, 50.f / 85, 256);
        t[Sprites::VoltammeterDial] = Picture(VoltammeterDial, 160.f / 120, 512);
        t[Sprites::VoltammeterNeedle] = Picture(VoltammeterNeedle, 16.f / 75, 256);
        t[Sprites::Flame] = Picture(Flame, 55.f / 80, 256);
        t[Sprites::Smoke] = Picture(Smoke, 1, 256);
        t[Sprites::Guide] = Picture(Guide, 100.f / 120, 512);
        t[Sprites::GuideFacingLeft] = Picture(GuideFacingLeft, 100.f / 120, 512);
        // Framed, unlike the tutorial's other pictures, so it can surround a target of another
        // shape without distorting its corners.
        t[Sprites::TutorialRing] = Framed(TutorialRing, 36, false);
        t[Sprites::TutorialHand] = Picture(TutorialHand, 1, 256);
        t[Sprites::TutorialHandRight] = Picture(TutorialHandRight, 1, 256);

        t[Sprites::Panel] = Framed(Panel, 40, false);
        t[Sprites::Sheet] = Framed(Sheet, 56, false);
        // Buttons and tabs are the pressable entries; panels and progress bars are framed too but
        // do not react.
        t[Sprites::Button] = Framed(ButtonPlain, 30, true);
        t[Sprites::ButtonGreen] = Framed(ButtonGreen, 30, true);
        t[Sprites::ButtonOrange] = Framed(ButtonOrange, 30, true);
        t[Sprites::Tab] = Framed(Tab, 26, true);
        t[Sprites::TabActive] = Framed(TabActive, 26, true);
        t[Sprites::ProgressBack] = Framed(ProgressBack, 22, false);
        t[Sprites::ProgressFill] = Framed(ProgressFill, 22, false);
        t[Sprites::IconMoney] = Picture(IconMoney, 1, 512);
        t[Sprites::IconUpgrade] = Picture(IconUpgrade, 1, 512);
        t[Sprites::IconLab] = Picture(IconLab, 1, 512);
        t[Sprites::IconLock] = Picture(IconLock, 1, 512);
        t[Sprites::IconClose] = Picture(IconClose, 1, 512);
        t[Sprites::IconBolt] = Picture(IconBolt, 1, 512);
        t[Sprites::IconClock] = Picture(IconClock, 1, 512);
        t[Sprites::IconHouse] = Picture(IconHouse, 1, 512);
        t[Sprites::IconTrain] = Picture(IconTrain, 1, 512);
        t[Sprites::IconCar] = Picture(IconCar, 1, 512);
        t[Sprites::IconGear] = Picture(IconGear, 1, 512);
        t[Sprites::IconZoomIn] = Picture(IconZoomIn, 1, 512);
        t[Sprites::IconZoomOut] = Picture(IconZoomOut, 1, 512);
        t[Sprites::IconShield] = Picture(IconShield, 1, 512);
        t[Sprites::Logo] = Picture(Logo, 1, 1024);
        // The first element spells out the pair type, and the bare braces after it take theirs
        // from it. All five share one shape, 140 to 160.
        for (auto [name, painter] : {std::pair<const char*, Painter>{Sprites::NotifUpgrade, NotifUpgrade}, {Sprites::NotifTrain, NotifTrain},
                                     {Sprites::NotifCar, NotifCar}, {Sprites::NotifFire, NotifFire},
                                     {Sprites::NotifThief, NotifThief}})
            t[name] = Picture(painter, 140.f / 160, 512);
        t[Sprites::NotifArrow] = Picture(NotifArrow, 1, 256);
        t[Sprites::NotifTrainMark] = Picture(NotifTrainMark, 1, 256);
        t[Sprites::NotifCarMark] = Picture(NotifCarMark, 1, 256);
        t[Sprites::TrafficLight] = Picture(TrafficLight, 150.f / 58, 512);
        for (auto [name, painter] : {std::pair<const char*, Painter>{Sprites::LampGreenOn, LampGreenOn}, {Sprites::LampGreenOff, LampGreenOff},
                                     {Sprites::LampYellowOn, LampYellowOn}, {Sprites::LampYellowOff, LampYellowOff},
                                     {Sprites::LampRedOn, LampRedOn}, {Sprites::LampRedOff, LampRedOff}})
            t[name] = Picture(painter, 1, 256);
        t[Sprites::LampGlow] = Picture(LampGlow, 1, 256);
        // One colour at 0.62 opacity, so what lies beneath still shows through.
        t[Sprites::Shade] = Gradient(0x0b1426, 0x0b1426, 0.62f);
        return t;
    }();
    return table;
}

}  // namespace

// An unknown name gives nullptr and adds nothing to the table; the caller has to check before
// painting.
const SpriteInfo* Art::Find(const std::string& name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

// A painter wins over gradient settings, and the look reaches painters only: a gradient is the
// same pressed or not.
void Art::Paint(const SpriteInfo& info, cairo_t* cr, double w, double h, Look look) {
    if (info.paint) {
        info.paint(cr, w, h, look);
        return;
    }
    paint::VerticalGradient(cr, 0, h, info.top, info.bottom, info.alpha);
    // cairo_paint covers the whole current clip, not a w x h rectangle, so the caller's clip or
    // surface has to bound the box.
    cairo_paint(cr);
}

void Art::PaintMissing(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    paint::Fill(cr, 0xff00ff, 0.8);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, h);
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, 0, h);
    // The cross thickens with the shorter side: a 320 x 160 box gives 10, and boxes under 16 still
    // get 1.
    paint::Stroke(cr, 0x000000, std::max(1.0, std::min(w, h) / 16));
}

}  // namespace frontend
