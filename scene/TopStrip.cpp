#include <array>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "scene/Balance.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/UIControlRoom.h"
#include "ui/UIIncomePerSecond.h"
#include "ui/UIManager.h"
#include "ui/UIProgressBars.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;

namespace {
constexpr float HudButtonSize = 150;
constexpr float HudIconInset = 28;
// While a bar glides, and for as long as it stays full, sparks fly out round its lit bulb (56 units
// across) from behind it and fade within a bulb's width or two: a glint that says the bar has moved.
constexpr float BulbSparksPerSecond = 14;
constexpr zt::Vec2 BulbSparkArea{36, 36};
constexpr float BulbSparkSpeedMin = 30, BulbSparkSpeedMax = 75, BulbSparkLifetime = 0.7f;
constexpr float BulbSparkRise = -25;  // a gentle lift, as from something warm
constexpr float BulbSparkStartSize = 24, BulbSparkEndSize = 6;
const zt::Color BulbSparkColor = zt::Color::Rgb(0xffc83d);  // the lit bulb's gold, which reads over the sky and the strip
}  // namespace

GameObject& BuildTopStrip(Scene& scene, GameObject& hud, UIManager& ui) {
    auto& strip = Box(scene, "TopStrip", hud, Sprites::Panel, Strip);
    Place(strip, {0.5f, 1}, {0, 0}, {1080, TopStripHeight}, {0.5f, 1});
    Place(Box(scene, "MoneyIcon", strip, Sprites::IconMoney, Gold), {0, 1}, {80, -80}, {96, 96});
    auto& money = Label(scene, "UICurrentTotal", strip, "0.0", MoneyFont, White, zt::TextAnchor::MiddleLeft, true);
    Place(money.gameObject(), {0, 1}, {145, -80}, {440, 110}, {0, 0.5f});  // room for the settings gear beside it
    ui.UICurrentTotal = &money;
    auto& incomeObject = Node(scene, "IncomePerSecond", strip);
    auto& income = Label(scene, "IncomeText", incomeObject, "+0.0 /s", IncomeFont, Gold, zt::TextAnchor::MiddleLeft);
    Place(incomeObject, {0, 1}, {145, -170}, {560, 60}, {0, 0.5f});
    Fill(income.gameObject());
    incomeObject.AddComponent<UIIncomePerSecond>().IncomeText = &income;

    // The upgrade button is shown once the power plant runs; both wait for the tutorials (or a restored
    // game) before they can be pressed.
    auto& upgrade = IconButton(scene, "UpgradeBtn", strip, OrangeLook, Sprites::IconUpgrade, HudIconInset,
                               [&ui] { ui.OpenCloseUpgradePanel(); }, false);
    Place(upgrade.gameObject(), {1, 1}, {-HudButtonSize * 1.5f - 40, -TopStripHeight / 2}, {HudButtonSize, HudButtonSize});
    upgrade.gameObject().SetActive(false);
    ui.UpgradeBtn = &upgrade.gameObject();
    auto& lab = IconButton(scene, "LabratoryBtn", strip, GreenLook, Sprites::IconLab, HudIconInset,
                           [&ui] { ui.OpenCloseLabratoryPanel(); }, false);
    Place(lab.gameObject(), {1, 1}, {-HudButtonSize / 2 - 24, -TopStripHeight / 2}, {HudButtonSize, HudButtonSize});
    ui.LabratoryBtn = &lab.gameObject();
    return strip;
}

UIProgressBars& BuildProgressBars(Scene& scene, GameObject& hud) {
    auto& holder = Node(scene, "ProgressBars", hud);
    Place(holder, {0.5f, 1}, {0, -TopStripHeight - ProgressBarsHeight / 2 - 12}, {1000, ProgressBarsHeight});
    auto& bars = holder.AddComponent<UIProgressBars>();
    std::array<ProgressBarController*, 4> controllers = {&bars.region01, &bars.region02, &bars.region03, &bars.region04};
    for (int r = 0; r < Balance::Regions; ++r) {
        auto& container = Node(scene, "ProgressBarRegion" + RegionNumber(r + 1), holder);
        Fill(container);
        std::string caption = "R";  // built by appending: GCC 12 mistakes "R" + number for an overlapping copy
        caption += std::to_string(r + 1);
        auto& tag = Label(scene, "Region", container, caption, SmallFont, White,
                          zt::TextAnchor::MiddleCenter, true);
        Place(tag.gameObject(), {0, 0.5f}, {40, 0}, {80, ProgressBarsHeight});
        auto& fill = Bar(scene, "ProgressFill" + RegionNumber(r + 1), container, {0.5f, 0.5f}, {0, 0}, {780, 34}, Green);
        auto& bulb = Place(Box(scene, "LightBulbOff", container, Sprites::IconBolt, Muted), {1, 0.5f}, {-45, 0}, {56, 56});
        auto& on = Box(scene, "LightBulbOn", bulb, Sprites::IconBolt, Gold);
        Fill(on);
        on.SetActive(false);
        auto& particles = Node(scene, "LightBulbParticles", bulb);
        auto& sparks = particles.AddComponent<zt::ParticleSystem>();
        sparks.startColor = BulbSparkColor;
        sparks.rateOverTime = BulbSparksPerSecond;
        sparks.emitArea = BulbSparkArea;
        sparks.spread = 6.3f;  // all round
        sparks.startSpeedMin = BulbSparkSpeedMin;
        sparks.startSpeedMax = BulbSparkSpeedMax;
        sparks.gravity = BulbSparkRise;
        sparks.startLifetime = BulbSparkLifetime;
        sparks.startSize = BulbSparkStartSize;
        sparks.endSize = BulbSparkEndSize;
        sparks.Play();  // it gives them off whenever the bar shows it
        particles.SetActive(false);
        ProgressBarController& c = *controllers[r];
        c.parentObject = &container;
        c.allStepsCount = Balance::ProgressSteps[r];
        c.fillImage = &fill;
        c.lightBulbOnImage = on.GetComponent<zt::Image>();
        c.lightBulbParticles = &particles;
    }
    return bars;
}

std::array<zt::Button*, Balance::Regions> BuildRegionSwitches(Scene& scene, GameObject& hud) {
    std::array<zt::Button*, Balance::Regions> out{};
    auto& bar = Node(scene, "RegionSwitches", hud);
    Place(bar, {0.5f, 1}, {0, -TopStripHeight - ProgressBarsHeight - 24 - MinTouch / 2}, {1000, MinTouch});
    for (int r = 0; r < Balance::Regions; ++r) {
        auto& b = MakeButton(scene, "SwitchBTN_Region" + RegionNumber(r + 1), bar, Sprites::Tab, Blue,
                             "Region " + std::to_string(r + 1),
                             [r] {
                                 if (auto* room = UIControlRoom::instance.get()) room->SwitchRegion(r);
                             },
                             r == 0);
        Place(b.gameObject(), {0, 0.5f}, {125 + 250.f * r, 0}, {236, MinTouch});
        // The switch of a region not bought yet is dimmed but solid: in a column beside the world (a
        // wide or square screen) a see-through one showed the cables and billboards behind it.
        b.disabledColor.a = 1;
        out[r] = &b;
    }
    return out;
}
