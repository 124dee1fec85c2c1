#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "boost/CarStation.h"
#include "camera/OldCamera.h"
#include "notifications/NotificationIcon.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "scene/Sprites.h"
#include "tests/UiGame.h"
#include "tutorials/TutorialName.h"
#include "tutorials/UITutorial.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManager.h"
#include "ui/UIProgressBars.h"
#include "ui/UIUpgrade.h"

namespace {

struct Shape {
    int width, height;
    // Pixels per dp: a phone held upright is 540 dp wide; a window wider than tall is a desktop's, one
    // pixel per dp.
    float density() const { return width < height ? width / 540.f : 1.f; }
};

const Shape Shapes[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {1280, 720}, {1920, 1080}, {1000, 900}};

struct Control {
    std::string name;
    zt::Rect rect;
    const zt::GameObject* object;
};

bool Inside(const zt::GameObject* o, const zt::GameObject* ancestor) {
    for (const zt::Transform* t = &o->transform(); t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

// Every button a player sees, with its rectangle on the screen as a frame is drawn.
std::vector<Control> ShownButtons() {
    zt::Scene::Main().PrepareToDraw();
    std::vector<Control> out;
    for (zt::Graphic* g : zt::Canvas::GraphicsInDrawOrder()) {
        const zt::GameObject& o = g->gameObject();
        if (!o.GetComponent<zt::Button>()) continue;
        // The notification icons float over the world and wait on the region switches by design.
        if (o.GetComponent<NotificationIcon>()) continue;
        if (std::any_of(out.begin(), out.end(), [&](const Control& c) { return c.object == &o; })) continue;
        out.push_back({o.name, o.GetComponent<zt::RectTransform>()->ScreenRect(), &o});
    }
    return out;
}

float Overlap(const zt::Rect& a, const zt::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// A late game bought through the upgrade panel, which is left open: the plant upgraded to fill region 1,
// the train bought when asked, and regions 2 to 4 bought and filled in turn.
void BuyTheWholeNetwork(Harness& h, bool train) {
    Money(1e15);
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    for (int i = 0; i < 9; ++i) h.press("PowerPlantUpgradeBtn");
    if (train) h.press("TrainUpgradeBtn");
    for (int region = 2; region <= 4; ++region) {
        h.press("DistributionTabButton");
        ASSERT_TRUE(h.press("Region0" + std::to_string(region) + "UnlockBTN"));
        h.advance(1);
        h.press("ProductionTabButton");
        for (int i = 0; i < 40 && h.press("PowerPlantUpgradeBtn"); ++i) {}
    }
}

// No two shown buttons lie over each other, each is on the screen and at least 48 dp on its short side.
void ExpectTidy(const Shape& s, const std::string& state) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + ", " + state);
    const std::vector<Control> buttons = ShownButtons();
    ASSERT_FALSE(buttons.empty());
    const float tolerance = 1.5f;  // rounding of a pixel on either side
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Control& a = buttons[i];
        EXPECT_GE(a.rect.x, -tolerance) << a.name;
        EXPECT_GE(a.rect.y, -tolerance) << a.name;
        EXPECT_LE(a.rect.x + a.rect.w, s.width + tolerance) << a.name;
        EXPECT_LE(a.rect.y + a.rect.h, s.height + tolerance) << a.name;
        EXPECT_GE(std::min(a.rect.w, a.rect.h), 48 * s.density() - tolerance) << a.name << " is too small to touch";
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Control& b = buttons[j];
            if (Inside(a.object, b.object) || Inside(b.object, a.object)) continue;
            EXPECT_LE(Overlap(a.rect, b.rect), tolerance * tolerance) << a.name << " lies over " << b.name;
        }
    }
}

// A screen over the whole HUD (the laboratory, the away screen) lies over everything but the guide's
// layer: nothing else is drawn over its shade.
void ExpectOnTop(const Harness& h, const char* screen) {
    SCOPED_TRACE(screen);
    zt::Scene::Main().PrepareToDraw();
    const zt::GameObject* panel = h.find(screen);
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    const zt::GameObject* guideLayer = h.find("TutorialPanel");
    bool over = false;
    for (zt::Graphic* g : zt::Canvas::GraphicsInDrawOrder()) {
        const zt::GameObject& o = g->gameObject();
        if (&o == panel) over = true;
        else if (over && !Inside(&o, panel) && !(guideLayer && Inside(&o, guideLayer))) ADD_FAILURE() << o.name << " is drawn over " << screen;
    }
}

Harness::Options Sized(const Shape& s) {
    Harness::Options o;
    o.screenWidth = s.width;
    o.screenHeight = s.height;
    return o;
}

}  // namespace

TEST(UiLayout, NoButtonLiesOverAnotherOrOffTheScreenAtAnyShape) {
    for (const Shape& s : Shapes) {
        Harness h(Sized(s));
        StartPlant(h);
        h.advance(3);
        ExpectTidy(s, "first start");

        // A late game: every region, the train and the car stations bought, the boost button shown.
        ASSERT_NO_FATAL_FAILURE(BuyTheWholeNetwork(h, true));
        h.press("ConsumptionTabButton");
        for (int region = 1; region <= 4; ++region) h.press("CarStation0" + std::to_string(region) + "UpgradeBtn");
        h.advance(1);
        for (const char* tab : {"ProductionTabButton", "DistributionTabButton", "ConsumptionTabButton"}) {
            ASSERT_TRUE(h.press(tab));
            h.frames(2);
            ExpectTidy(s, std::string("upgrade panel on ") + tab);
        }
        ASSERT_TRUE(h.press("CloseUpgradePanel"));
        h.advance(1);
        ExpectTidy(s, "late game");
        ASSERT_TRUE(h.press("LabratoryBtn"));
        h.frames(2);
        ExpectOnTop(h, "LabratoryPanel");
    }
}

namespace {

// A world object as the player sees it: its rectangle on the screen, in the HUD's pixels (y down).
struct Seen {
    std::string name;
    zt::Rect rect;
};

zt::Rect OnScreen(const zt::SpriteRenderer& s) {
    const zt::Camera& cam = *zt::Camera::main();
    const zt::Rect w = s.WorldRect();
    const zt::Vec3 a = cam.WorldToScreenPoint({w.x, w.y, 0}), b = cam.WorldToScreenPoint({w.x + w.w, w.y + w.h, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// What a player looks at in region `n` (1 to 4): its substation and billboard, dial, car and train
// stations, security poles and houses, and in region 1 the power plant.
std::vector<Seen> RegionSights(const Harness& h, int n) {
    const std::string nn = std::string(1, '0') + static_cast<char>('0' + n);  // "01" to "04"
    std::vector<Seen> out;
    const auto add = [&](const std::string& name) {
        const zt::GameObject* o = h.find(name);
        const auto* s = o ? o->GetComponent<zt::SpriteRenderer>() : nullptr;
        if (s && o->activeInHierarchy()) out.push_back({name, OnScreen(*s)});
    };
    add("Substation " + nn);
    add("VoltammeterDial" + nn);
    add("CarStation " + nn);
    add("TrainStation " + nn);
    add("Pole" + nn + "01");
    add("Pole" + nn + "02");
    if (n == 1) add("Power Plant");
    if (const zt::GameObject* sub = h.find("Substation " + nn)) {
        if (const zt::GameObject* board = sub->FindDescendant("Billboard"))
            if (const auto* s = board->GetComponent<zt::SpriteRenderer>()) out.push_back({"billboard of region " + nn, OnScreen(*s)});
        int house = 0;
        for (const auto* s : sub->GetComponentsInChildren<zt::SpriteRenderer>())
            if (s->sprite.rfind("house_", 0) == 0 && s->sprite.size() == 7) out.push_back({"house " + std::to_string(++house), OnScreen(*s)});
    }
    return out;
}

// The HUD over the world: the strips at the top and every shown button, in the same pixels.
std::vector<Control> HudOver(const Harness& h) {
    std::vector<Control> out = ShownButtons();
    for (const char* name : {"TopStrip", "ProgressBars", "RegionSwitches", "UpgradePanel"}) {
        const zt::GameObject* o = h.find(name);
        if (o && o->activeInHierarchy()) out.push_back({name, o->GetComponent<zt::RectTransform>()->ScreenRect(), o});
    }
    return out;
}

}  // namespace

// Each region's view shows its buildings, poles and houses whole, and the HUD covers none of them.
TEST(UiLayout, TheHudLeavesEveryRegionsBuildingsPolesAndHousesInSightAtAnyShape) {
    for (const Shape& s : Shapes) {
        Harness h(Sized(s));
        StartPlant(h);
        Money(1e15);
        auto& panel = *UIUpgrade::instance;
        panel.Region_02_Unlock();
        panel.Region_03_Unlock();
        panel.Region_04_Unlock();
        for (int i = 0; i < 99; ++i) panel.PowerPlantUpgrade();
        for (int r = 1; r <= 4; ++r) panel.CarStationOf(r)->Upgrade();
        h.find("PowerHandleButton")->SetActive(true);
        // Sideways, the upgrade panel stands beside the world: the region on view moves aside for it.
        const bool wide = s.width >= 1.5f * s.height;
        for (int n = 1; n <= 4; ++n) {
            for (bool panel : {false, true}) {
                if (panel && !wide) continue;
                if (panel) {
                    ASSERT_TRUE(h.press("UpgradeBtn"));
                }
                UIControlRoom::instance->SetCurrentActiveRegion(n - 1);
                h.advance(2);
                SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + ", region " + std::to_string(n) +
                             (panel ? ", upgrade panel open" : ""));
                const std::vector<Control> hud = HudOver(h);
                for (const Seen& sight : RegionSights(h, n)) {
                    const float tolerance = 2;
                    EXPECT_GE(sight.rect.x, -tolerance) << sight.name << " is cut at the left edge";
                    EXPECT_LE(sight.rect.x + sight.rect.w, s.width + tolerance) << sight.name << " is cut at the right edge";
                    EXPECT_GE(sight.rect.y, -tolerance) << sight.name << " is cut at the bottom";
                    EXPECT_LE(sight.rect.y + sight.rect.h, s.height + tolerance) << sight.name << " is cut at the top";
                    // A HUD control may graze a picture's edge, never hide a fifth of it.
                    for (const Control& c : hud)
                        EXPECT_LE(Overlap(sight.rect, c.rect), 0.2f * sight.rect.w * sight.rect.h) << c.name << " covers " << sight.name;
                }
                // Nor do the region's own pictures crowd each other (the houses of a block stand in rows that
                // overlap by design).
                const std::vector<Seen> sights = RegionSights(h, n);
                for (std::size_t i = 0; i < sights.size() && !panel; ++i)
                    for (std::size_t j = i + 1; j < sights.size(); ++j) {
                        const Seen &a = sights[i], &b = sights[j];
                        if (a.name.rfind("house ", 0) == 0 && b.name.rfind("house ", 0) == 0) continue;
                        const float smaller = std::min(a.rect.w * a.rect.h, b.rect.w * b.rect.h);
                        EXPECT_LE(Overlap(a.rect, b.rect), 0.2f * smaller) << a.name << " crowds " << b.name;
                    }
                if (panel) {
                    ASSERT_TRUE(h.press("CloseUpgradePanel"));
                }
            }
        }
        // Zoomed out, the whole network stands clear of the HUD's controls.
        h.get<OldCamera>()->ChangeCamera();  // as its button does (a guide's message may stand over the button now)
        ASSERT_TRUE(h.get<OldCamera>()->ZoomedOut());
        h.advance(2);
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + ", zoomed out");
        const std::vector<Control> hud = HudOver(h);
        for (int n = 1; n <= 4; ++n)
            for (const Seen& sight : RegionSights(h, n)) {
                const float tolerance = 2;
                EXPECT_GE(sight.rect.x, -tolerance) << sight.name << " of region " << n << " is cut at the left edge";
                EXPECT_LE(sight.rect.x + sight.rect.w, s.width + tolerance) << sight.name << " of region " << n << " is cut at the right edge";
                for (const Control& c : hud)
                    EXPECT_LE(Overlap(sight.rect, c.rect), 0.2f * sight.rect.w * sight.rect.h)
                        << c.name << " covers " << sight.name << " of region " << n;
            }
    }
}

// A panel that spends money leaves the money in sight, whatever the screen's shape.
TEST(UiLayout, TheMoneyStaysInSightWhileTheLaboratoryOrTheUpgradePanelIsOpen) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        h.advance(1);
        const auto rectOf = [&](const char* name) { return h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect(); };
        const zt::Rect money = rectOf("UICurrentTotal");
        for (const auto& [open, card, close] : {std::tuple{"LabratoryBtn", "LabratoryPanel", "CloseLabratoryPanel"},
                                                std::tuple{"UpgradeBtn", "UpgradePanel", "CloseUpgradePanel"}}) {
            ASSERT_TRUE(h.press(open));
            h.frames(2);
            const zt::GameObject* panel = h.find(card);
            const zt::GameObject* shown = panel->FindDescendant("Card") ? panel->FindDescendant("Card") : panel;
            EXPECT_LE(Overlap(money, shown->GetComponent<zt::RectTransform>()->ScreenRect()), 1.f) << card << " hides the money";
            ASSERT_TRUE(h.press(close));
            h.frames(1);
        }
    }
}

// The layout follows what it depends on: the screen turning and the panel opening lay the HUD out again
// at the end of the frame, and a control it shows that anything else hid is shown again.
TEST(UiLayout, TheHudIsLaidOutAgainWhenWhatItDependsOnChanges) {
    Harness h;
    StartPlant(h);
    h.advance(1);
    const auto rectOf = [&](const char* name) { return h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect(); };
    const zt::Rect upright = rectOf("SwitchBTN_Region02");
    zt::GameObject& zoom = *h.find("CameraZoomBTN");
    ASSERT_TRUE(zoom.activeSelf());
    zoom.SetActive(false);
    h.frames(1);
    EXPECT_TRUE(zoom.activeSelf()) << "the layout shows it again";

    zt::Screen::Set(1600, 720);
    h.frames(1);
    const zt::Rect wide = rectOf("SwitchBTN_Region02");
    EXPECT_LT(wide.y, rectOf("SwitchBTN_Region01").y - wide.h / 2) << "the switches stand in a column";
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    EXPECT_FALSE(zoom.activeSelf()) << "the open panel hides the zoom button";
    zt::Screen::Set(1080, 1920);
    h.frames(1);
    ASSERT_TRUE(h.press("CloseUpgradePanel"));
    h.frames(1);
    EXPECT_TRUE(zoom.activeSelf());
    EXPECT_EQ(rectOf("SwitchBTN_Region02"), upright);
}

// The main menu's message stands beside the upgrade button it points at, and the laboratory's high
// up: on the screen, under the money strip, the progress bars and the region switches (beside them where
// they stand in a column), reaching into its upper half (on an upright screen, its middle there).
TEST(UiLayout, TheMenuAndLaboratoryMessagesStandHighOnTheScreenAndClearOfTheMoney) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        h.frames(1);
        const auto rectOf = [&](const char* name) { return h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect(); };
        UITutorial& panel = *UITutorial::instance;
        for (const TutorialName name : {TutorialName::MainMenu, TutorialName::LabFlow}) {
            SCOPED_TRACE(TutorialNameText(name));
            panel.Close();
            if (name == TutorialName::MainMenu) panel.AcceptTutorialTargetGraphic(h.find("UpgradeBtn"), false);
            panel.OpenTutorialPanel(name, false);
            h.frames(2);
            const zt::Rect window = rectOf("TutorialWindow"), guide = rectOf("TutorialCharacter");
            const zt::Rect strip = rectOf("TopStrip");
            EXPECT_LE(Overlap(strip, window), 1.f) << "the speech window lies over the money strip";
            EXPECT_LE(Overlap(strip, guide), 1.f) << "the guide lies over the money strip";
            EXPECT_GE(window.x, 0);
            EXPECT_GE(window.y, 0);
            EXPECT_LE(window.x + window.w, s.width + 0.5f);
            if (s.width < s.height) {
                EXPECT_GT(window.y + window.h / 2, s.height / 2.f) << "the window stands in the upper half";
            }
            // Wider screens too: the window reaches into the upper half, beside the column of region
            // switches and under the progress bars rather than below them all.
            EXPECT_GT(window.y + window.h, s.height / 2.f) << "the window stands low";
            for (const char* row : {"ProgressBars", "RegionSwitches"}) {
                EXPECT_LE(Overlap(rectOf(row), window), 1.f) << "the speech window lies over " << row;
                EXPECT_LE(Overlap(rectOf(row), guide), 1.f) << "the guide lies over " << row;
            }
            if (name == TutorialName::MainMenu) {
                const zt::Rect target = rectOf("UpgradeBtn");
                EXPECT_LE(window.x, target.x) << "the window reaches under the upgrade button";
                EXPECT_GE(window.x + window.w, target.x + target.w - 2 * s.density()) << "the window reaches under the upgrade button";
            }
        }
        panel.Close();
    }
}

// The guide's speech window and its chief engineer stand clear of the money strip, and each region
// switch's bulb clear of its caption.
TEST(UiLayout, TheGuidesWindowLeavesTheMoneyStripAndTheSwitchBulbsTheirCaptions) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        h.advance(3);  // a first game: the guide greets the player
        const auto rectOf = [&](const zt::GameObject* o) { return o->GetComponent<zt::RectTransform>()->ScreenRect(); };
        const zt::GameObject* window = h.find("TutorialWindow");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->activeInHierarchy());
        const zt::Rect strip = rectOf(h.find("TopStrip"));
        EXPECT_LE(Overlap(strip, rectOf(window)), 1.f) << "the speech window lies over the money strip";
        EXPECT_LE(Overlap(strip, rectOf(h.find("TutorialCharacter"))), 1.f) << "the guide lies over the money strip";
        for (int n = 1; n <= 4; ++n) {
            const zt::GameObject* button = h.find("SwitchBTN_Region0" + std::to_string(n));
            ASSERT_NE(button, nullptr);
            const zt::Rect bulb = rectOf(button->FindDescendant("Bulb"));
            const zt::Rect caption = rectOf(button->FindDescendant("Caption"));
            EXPECT_LE(Overlap(bulb, caption), 0.5f) << "the bulb of region " << n << " lies over its caption";
        }
    }
}

// Choosing a region shows it: the laboratory, over the view on every screen, closes, and so does the
// upgrade panel where it covers the view (upright and square screens); beside the view of a wide screen
// the panel stays open, as it serves every region alike.
TEST(UiLayout, ChoosingARegionClosesWhatCoversItsView) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        Money(1e9);
        UIUpgrade::instance->Region_02_Unlock();
        h.frames(2);
        ASSERT_EQ(UIControlRoom::instance->CurrentActiveRegion(), 1);
        const bool wide = s.width > 1.5f * s.height;
        for (const char* open : {"UpgradeBtn", "LabratoryBtn"}) {
            SCOPED_TRACE(open);
            ASSERT_TRUE(h.press(open));
            h.frames(2);
            UIControlRoom::instance->SwitchRegion(0);
            h.frames(2);
            EXPECT_EQ(UIControlRoom::instance->CurrentActiveRegion(), 0);
            EXPECT_FALSE(h.shown("LabratoryPanel"));
            const bool panelStays = wide && open == std::string("UpgradeBtn");
            EXPECT_EQ(h.shown("UpgradePanel"), panelStays);
            EXPECT_EQ(UIManager::instance->PanelsOpen(), panelStays);
            if (panelStays) {
                ASSERT_TRUE(h.press("CloseUpgradePanel"));
            }
            UIControlRoom::instance->SwitchRegion(1);
            h.frames(1);
        }
    }
}

// The guide faces the message it stands beside: turned right on the window's left corner and in the
// middle, turned left on its right corner.
TEST(UiLayout, TheGuideFacesItsMessage) {
    Harness h;
    h.frames(1);
    UITutorial& panel = *UITutorial::instance;
    const zt::GameObject* guide = h.find("TutorialCharacter");
    for (const TutorialName name : {TutorialName::Intro, TutorialName::MainMenu, TutorialName::GameStatus}) {
        SCOPED_TRACE(TutorialNameText(name));
        panel.Close();
        panel.OpenTutorialPanel(name, false);
        h.frames(2);
        const zt::Rect window = guide->transform().parent()->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
        const zt::Rect body = guide->GetComponent<zt::RectTransform>()->ScreenRect();
        const bool onTheRight = body.x + body.w / 2 > window.x + window.w * 0.75f;
        EXPECT_EQ(guide->GetComponent<zt::Image>()->sprite, onTheRight ? Sprites::GuideFacingLeft : Sprites::Guide);
    }
}

// The labels that follow the world stand beside what they name at every shape of screen, where a wide or
// square screen draws the world smaller against the HUD: the plant's billboard under the plant, clear of
// region 1's dial, and a stuck player's REVIVE button under the burning substation.
TEST(UiLayout, ThePlantsBillboardAndTheReviveButtonLeaveTheirBuildingsInSightAtAnyShape) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        Money(0);
        ASSERT_TRUE(DebugActions::SetFire(1));
        h.advance(1);
        ASSERT_TRUE(h.shown("ReviveButton01")) << "nothing earns and the repair cannot be paid";
        zt::Scene::Main().PrepareToDraw();
        const auto ui = [&](const char* name) { return h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect(); };
        const auto world = [&](const char* name) { return OnScreen(*h.find(name)->GetComponent<zt::SpriteRenderer>()); };
        const zt::Rect billboard = ui("ManagementBillboard"), revive = ui("ReviveButton01");
        const zt::Rect plant = world("Power Plant"), dial = world("VoltammeterDial01"), substation = world("Substation 01");
        EXPECT_LE(Overlap(billboard, plant), 1.f) << "the billboard covers the plant";
        EXPECT_LE(Overlap(billboard, dial), 1.f) << "the billboard touches region 1's dial";
        EXPECT_LE(Overlap(revive, substation), 1.f) << "the REVIVE button stands over the substation";
        // Shrunk with the world, the button is still one a finger hits.
        EXPECT_GE(std::min(revive.w, revive.h), 48 * s.density() - 1.5f);
    }
}

// On a screen about as wide as tall the open upgrade panel stands at the right edge beside the column of
// region switches, which stay in sight to be tapped, and the BOOST button stands beside it, under them.
TEST(UiLayout, ASquareScreensOpenUpgradePanelLeavesTheRegionSwitchesInSight) {
    for (const Shape& s : {Shape{1000, 900}, Shape{1200, 1200}, Shape{1080, 1350}, Shape{1400, 1000}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        Money(1e9);
        UIUpgrade::instance->Region_02_Unlock();
        h.find("PowerHandleButton")->SetActive(true);
        ASSERT_TRUE(h.press("UpgradeBtn"));
        h.frames(2);
        ASSERT_TRUE(h.shown("UpgradePanel"));
        zt::Scene::Main().PrepareToDraw();
        const auto rectOf = [&](const std::string& name) { return h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect(); };
        const zt::Rect panel = rectOf("UpgradePanel"), boost = rectOf("PowerHandleButton");
        EXPECT_LE(Overlap(panel, boost), 1.f) << "the BOOST button stands over the panel";
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "SwitchBTN_Region0" + std::to_string(n);
            ASSERT_TRUE(h.shown(name)) << name << " is hidden";
            const zt::Rect sw = rectOf(name);
            EXPECT_GE(sw.x, 0) << name;
            EXPECT_LE(Overlap(sw, panel), 1.f) << "the panel covers " << name;
            EXPECT_LE(Overlap(sw, boost), 1.f) << "the BOOST button covers " << name;
        }
        // Tapping the bought region's switch chooses it (and closes the panel over its view).
        ASSERT_TRUE(h.tapUi("SwitchBTN_Region01"));
        h.frames(2);
        EXPECT_EQ(UIControlRoom::instance->CurrentActiveRegion(), 0);
    }
}

// While the opening speaks, the speech window covers the START button under it at every shape, so no
// edge of the button shows between the window and the pictures standing above it.
TEST(UiLayout, TheOpeningsWindowCoversTheStartButtonUnderItsPictures) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        h.frames(1);
        UITutorial& panel = *UITutorial::instance;
        panel.Close();
        panel.OpenTutorialPanel(TutorialName::Intro, false);
        h.advance(2);  // the pictures come from their buildings onto their cards
        ASSERT_TRUE(h.shown("FirstStartButton"));
        ASSERT_TRUE(h.shown("PowerPlantPictureCard"));
        zt::Scene::Main().PrepareToDraw();
        const auto rectOf = [&](const char* name) { return h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect(); };
        const zt::Rect start = rectOf("FirstStartButton"), window = rectOf("TutorialWindow");
        EXPECT_FLOAT_EQ(Overlap(start, window), start.w * start.h) << "the START button shows beside the window";
        EXPECT_LE(Overlap(rectOf("PowerPlantPictureCard"), window), 1.f) << "the pictures stand on the window";
    }
}

// A stuck player's REVIVE button stands at its burning region without hiding any of the region's
// buildings, houses or dial, nor anything of the HUD, at every shape: in region 1 the car station stands
// below and right of the substation, in the further regions right under it, with the houses to the left.
TEST(UiLayout, TheReviveButtonCoversNothingOfItsRegionAtAnyShape) {
    std::vector<Shape> shapes(std::begin(Shapes), std::end(Shapes));
    shapes.push_back({1200, 1200});
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        // Region 2 bought and still dark, so that nothing earns once region 1 burns too.
        Money(1e9);
        ASSERT_TRUE(h.press("UpgradeBtn"));
        h.frames(1);
        ASSERT_TRUE(h.press("ProductionTabButton"));
        for (int i = 0; i < 9; ++i) h.press("PowerPlantUpgradeBtn");
        ASSERT_TRUE(h.press("DistributionTabButton"));
        ASSERT_TRUE(h.press("Region02UnlockBTN"));
        h.advance(1);
        ASSERT_TRUE(h.press("CloseUpgradePanel"));
        Money(0);
        ASSERT_TRUE(DebugActions::SetFire(1));
        ASSERT_TRUE(DebugActions::SetFire(2));
        for (int n : {1, 2}) {
            SCOPED_TRACE("region " + std::to_string(n));
            ASSERT_TRUE(h.press("SwitchBTN_Region0" + std::to_string(n)));
            h.advance(2);
            const std::string name = "ReviveButton0" + std::to_string(n);
            ASSERT_TRUE(h.shown(name)) << "nothing earns and the repair cannot be paid";
            zt::Scene::Main().PrepareToDraw();
            const zt::Rect revive = h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect();
            EXPECT_GE(revive.x, -1.f);
            EXPECT_GE(revive.y, -1.f);
            EXPECT_LE(revive.x + revive.w, s.width + 1.f);
            EXPECT_LE(revive.y + revive.h, s.height + 1.f);
            for (const Seen& sight : RegionSights(h, n)) EXPECT_LE(Overlap(revive, sight.rect), 1.f) << "it covers " << sight.name;
            for (const Control& c : HudOver(h)) {
                if (c.name.rfind("ReviveButton", 0) == 0) continue;
                EXPECT_LE(Overlap(revive, c.rect), 1.f) << "it lies under " << c.name;
            }
        }
    }
}

// In the view of the whole network on a wide or square screen, an emergency of a region not on view
// waits beside that region's switch, in room the view leaves it: it covers nothing of region 1, the
// nearest to the column, neither the plant's billboard nor its buildings and houses.
TEST(UiLayout, AnIconWaitingBesideItsSwitchCoversNothingOfTheZoomedOutWorld) {
    for (const Shape& s : {Shape{1280, 720}, Shape{1920, 1080}, Shape{1000, 900}, Shape{1200, 1200}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        Money(1e15);
        ASSERT_TRUE(h.press("UpgradeBtn"));
        h.frames(1);
        ASSERT_TRUE(h.press("ProductionTabButton"));
        for (int i = 0; i < 9; ++i) h.press("PowerPlantUpgradeBtn");
        for (int region = 2; region <= 4; ++region) {
            ASSERT_TRUE(h.press("DistributionTabButton"));
            ASSERT_TRUE(h.press("Region0" + std::to_string(region) + "UnlockBTN"));
            h.advance(1);
            ASSERT_TRUE(h.press("ProductionTabButton"));
            for (int i = 0; i < 40 && h.press("PowerPlantUpgradeBtn"); ++i) {}
        }
        ASSERT_TRUE(h.press("CloseUpgradePanel"));
        ASSERT_TRUE(h.press("SwitchBTN_Region01"));
        h.advance(2);
        ASSERT_TRUE(h.press("CameraZoomBTN"));
        h.advance(2);
        for (int fire : {2, 3, 4}) ASSERT_TRUE(DebugActions::SetFire(fire));
        h.advance(2);
        zt::Scene::Main().PrepareToDraw();
        const zt::Rect billboard = h.find("ManagementBillboard")->GetComponent<zt::RectTransform>()->ScreenRect();
        for (const char* name : {"FireInRegion02", "FireInRegion03", "FireInRegion04"}) {
            SCOPED_TRACE(name);
            const zt::GameObject* icon = h.find(name);
            ASSERT_TRUE(icon && icon->activeInHierarchy());
            ASSERT_TRUE(icon->GetComponent<NotificationIcon>()->OnSwitchButton);
            const zt::Rect rect = icon->GetComponent<zt::RectTransform>()->ScreenRect();
            EXPECT_LE(Overlap(rect, billboard), 1.f) << "it covers the plant's billboard";
            for (const Seen& sight : RegionSights(h, 1)) EXPECT_LE(Overlap(rect, sight.rect), 1.f) << "it covers " << sight.name;
        }
    }
}

// The switch of a region not bought yet is dimmed but drawn solid: standing in a column over the world
// on a wide or square screen, a see-through one let the cables and billboards behind it show.
TEST(UiLayout, ASwitchThatCannotBePressedYetIsDrawnSolid) {
    Harness h(Sized({1920, 1080}));
    StartPlant(h);
    h.advance(1);
    int locked = 0;
    for (int r = 1; r <= 4; ++r) {
        const zt::Button* b = h.find("SwitchBTN_Region0" + std::to_string(r))->GetComponent<zt::Button>();
        ASSERT_TRUE(b && b->targetGraphic);
        if (b->interactable()) continue;
        ++locked;
        EXPECT_FLOAT_EQ(b->targetGraphic->color.a * b->disabledColor.a, 1.f) << "region " << r;
    }
    EXPECT_EQ(locked, 3);
}

// The land, the sky above it and the ground below reach past every edge of the view of the whole
// network and of each region's view, at every shape, however far a square screen's covers make the
// view of the whole network zoom out: the clear colour behind the world never shows.
TEST(UiLayout, TheLandscapeFillsEveryViewAtAnyShape) {
    std::vector<Shape> shapes(std::begin(Shapes), std::end(Shapes));
    for (const Shape& more : {Shape{1200, 1200}, Shape{1080, 1350}, Shape{1400, 1000}, Shape{2560, 1080}}) shapes.push_back(more);
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        ASSERT_NO_FATAL_FAILURE(BuyTheWholeNetwork(h, true));
        ASSERT_TRUE(h.press("CloseUpgradePanel"));
        zt::Rect land{};
        bool first = true;
        for (const zt::SpriteRenderer* r : zt::Scene::Main().FindObjectsOfType<zt::SpriteRenderer>(true)) {
            const std::string& name = r->gameObject().name;
            if (name != "Sky" && name != "SkyHigh" && name != "SkyTop" && name != "Ground" && name != "GroundDeep" && name != "GroundBottom")
                continue;
            const zt::Rect w = r->WorldRect();
            if (first) land = w, first = false;
            const float right = std::max(land.x + land.w, w.x + w.w), top = std::max(land.y + land.h, w.y + w.h);
            land.x = std::min(land.x, w.x), land.y = std::min(land.y, w.y);
            land.w = right - land.x, land.h = top - land.y;
        }
        ASSERT_FALSE(first);
        auto expectCovered = [&](const std::string& view) {
            SCOPED_TRACE(view);
            const zt::Camera& cam = *zt::Camera::main();
            const zt::Vec3 a = cam.ScreenToWorldPoint({0, 0, 0}), b = cam.ScreenToWorldPoint({float(s.width), float(s.height), 0});
            EXPECT_LE(land.x, a.x) << "the left edge shows";
            EXPECT_GE(land.x + land.w, b.x) << "the right edge shows";
            EXPECT_LE(land.y, a.y) << "the bottom edge shows";
            EXPECT_GE(land.y + land.h, b.y) << "the top edge shows";
        };
        for (int region = 1; region <= 4; ++region) {
            ASSERT_TRUE(h.press("SwitchBTN_Region0" + std::to_string(region)));
            h.advance(3);
            expectCovered("region " + std::to_string(region));
        }
        ASSERT_TRUE(h.press("CameraZoomBTN"));
        h.advance(3);
        expectCovered("the whole network");
    }
}

// On a square screen the open upgrade panel hides the progress bars under it; the steps bought meanwhile
// are on the bar when the panel closes, and its bulb is lit if they filled it.
TEST(UiLayout, TheStepsBoughtWithThePanelOverTheBarsAreOnThemWhenItCloses) {
    for (const Shape& s : {Shape{1000, 900}, Shape{1200, 1200}, Shape{540, 960}, Shape{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        h.advance(2);
        Money(1e9);
        ASSERT_TRUE(h.press("UpgradeBtn"));
        h.frames(1);
        ASSERT_TRUE(h.press("ProductionTabButton"));
        for (int i = 0; i < 9; ++i) ASSERT_TRUE(h.press("PowerPlantUpgradeBtn"));
        h.advance(2);
        ASSERT_TRUE(h.press("CloseUpgradePanel"));
        h.advance(2);
        const ProgressBarController& bar = UIManager::instance->uiProgressBars->region01;
        ASSERT_TRUE(h.shown("ProgressBars"));
        EXPECT_FLOAT_EQ(bar.fillAmount, 1.f);
        EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), 1.f);
        EXPECT_TRUE(bar.lightBulbOnImage->gameObject().activeInHierarchy()) << "a full bar's bulb is lit";
    }
}

// The security row of the buildings page holds its two rows of buttons inside its card, clear of its
// edges (the card's lowest 9 units are its shadow) and of each other, at every shape.
TEST(UiLayout, TheSecurityButtonsStandInsideTheirCard) {
    for (const Shape& s : Shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h(Sized(s));
        StartPlant(h);
        ASSERT_NO_FATAL_FAILURE(BuyTheWholeNetwork(h, false));
        ASSERT_TRUE(h.press("ConsumptionTabButton"));
        h.frames(2);
        zt::Scene::Main().PrepareToDraw();
        const auto* row = h.find("SecurityRow")->GetComponent<zt::RectTransform>();
        const zt::Rect card = row->ScreenRect();
        const float unit = card.h / row->sizeDelta.y;  // pixels per canvas unit here
        const float shadow = 9 * unit, margin = 6 * unit;
        EXPECT_GE(card.y, -0.5f) << "the card ends on the screen";
        std::vector<zt::Rect> cells;
        for (int r = 1; r <= 4; ++r)
            for (int p = 0; p < 2; ++p) {
                const std::string name = "Pole0" + std::to_string(r) + "0" + std::to_string(p) + "Security";
                ASSERT_TRUE(h.shown(name)) << name;
                const zt::Rect c = h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect();
                EXPECT_GE(c.y, card.y + shadow + margin) << name << " reaches the card's bottom edge";
                EXPECT_LE(c.y + c.h, card.y + card.h - margin) << name << " reaches the card's top edge";
                for (const zt::Rect& other : cells) EXPECT_LE(Overlap(c, {other.x, other.y - margin, other.w, other.h + 2 * margin}), 0.5f) << name;
                cells.push_back(c);
            }
    }
}

// Regions 3 and 4 stand as region 2 does (the car station under the substation, the houses to the left):
// the REVIVE button of the last region to catch fire covers none of it either.
TEST(UiLayout, TheFurtherRegionsReviveButtonsCoverNothingOfTheirRegion) {
    std::vector<Shape> shapes(std::begin(Shapes), std::end(Shapes));
    shapes.push_back({1200, 1200});
    for (const Shape& s : shapes)
        for (int last : {3, 4}) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + ", region " + std::to_string(last));
            Harness h(Sized(s));
            StartPlant(h);
            ASSERT_NO_FATAL_FAILURE(BuyTheWholeNetwork(h, false));
            ASSERT_TRUE(h.press("CloseUpgradePanel"));
            for (int r = 1; r <= 4; ++r) {
                if (r != last) {
                    ASSERT_TRUE(DebugActions::SetFire(r));
                }
            }
            h.advance(1);
            Money(0);
            ASSERT_TRUE(DebugActions::SetFire(last));
            ASSERT_TRUE(h.press("SwitchBTN_Region0" + std::to_string(last)));
            h.advance(2);
            const std::string name = "ReviveButton0" + std::to_string(last);
            ASSERT_TRUE(h.shown(name)) << "nothing earns and the repair cannot be paid";
            zt::Scene::Main().PrepareToDraw();
            const zt::Rect revive = h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect();
            EXPECT_GE(revive.x, -1.f);
            EXPECT_LE(revive.x + revive.w, s.width + 1.f);
            for (const Seen& sight : RegionSights(h, last)) EXPECT_LE(Overlap(revive, sight.rect), 1.f) << "it covers " << sight.name;
            for (const Control& c : HudOver(h)) {
                if (c.name.rfind("ReviveButton", 0) == 0) continue;
                EXPECT_LE(Overlap(revive, c.rect), 1.f) << "it lies under " << c.name;
            }
        }
}
