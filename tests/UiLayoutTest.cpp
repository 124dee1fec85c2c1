#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "notifications/NotificationIcon.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "tests/UiGame.h"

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

// Every button a player sees, with its rectangle on the screen.
std::vector<Control> ShownButtons() {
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
        Money(1e15);
        ASSERT_TRUE(h.press("UpgradeBtn"));
        h.frames(1);
        for (int i = 0; i < 9; ++i) h.press("PowerPlantUpgradeBtn");
        h.press("TrainUpgradeBtn");
        for (int region = 2; region <= 4; ++region) {
            h.press("DistributionTabButton");
            h.press("Region0" + std::to_string(region) + "UnlockBTN");
            h.advance(1);
            h.press("ProductionTabButton");
            for (int i = 0; i < 40 && h.press("PowerPlantUpgradeBtn"); ++i) {}
        }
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
    }
}
