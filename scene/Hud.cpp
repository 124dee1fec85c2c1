#include <array>
#include <functional>
#include <string>
#include <vector>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "core/Labratory.h"
#include "core/PlayerData.h"
#include "core/UILabratory.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/ReviveManager.h"
#include "hazards/Voltammeter.h"
#include "notifications/NotificationPool.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scene/Balance.h"
#include "scene/Scenes.h"
#include "scene/Sprites.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIButtonsController.h"
#include "ui/UIClosePanels.h"
#include "ui/UIControlRoom.h"
#include "ui/UIExit.h"
#include "ui/UIFitToCanvas.h"
#include "ui/UIIncomePerSecond.h"
#include "ui/UILockAnimationEvent.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIManager.h"
#include "ui/UIProgressBars.h"
#include "ui/UIShortfall.h"
#include "ui/UISpriteChanger.h"
#include "ui/UISubstationBillboard.h"
#include "ui/UITabs.h"
#include "ui/UIUpgrade.h"
#include "ui/UIWorldFollower.h"

using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {

// ---- Look ----
// A phone held upright: 1080 x 1920 canvas units; touch targets at least 48 dp, about 96 units.
constexpr float MinTouch = 96;
constexpr float TopStripHeight = 230;
constexpr float HudButtonSize = 150;
constexpr float MoneyFont = 88;
constexpr float IncomeFont = 42;
constexpr float TitleFont = 56;
constexpr float BodyFont = 40;
constexpr float SmallFont = 32;
constexpr float ProgressBarsHeight = 56;
// The upgrade panel rises from the bottom and leaves the money strip and a strip of the world on view.
constexpr float SheetHeight = 1300;
constexpr float TabHeight = 120;
constexpr float TabFont = 32;  // "PRODUCTION", the longest caption, fits its 270-unit tab at this size
constexpr float RowHeight = 210;
constexpr float RowGap = 16;
constexpr Vec2 BuyButtonSize{330, 140};
constexpr Vec2 CardSize{960, 1320};
constexpr float CardMargin = 80;  // a card keeps a little of the dimmed world above and below it
constexpr float LockOpenSeconds = 0.6f;
// Where each tab's background sits inside the sheet; the production page is a little taller.
constexpr Vec3 ProductionPosition{0, -30, 0};
constexpr Vec3 DefaultPosition{0, -40, 0};
constexpr Vec2 ProductionBackgroundSize{1080, SheetHeight - 60};
constexpr Vec2 DefaultBackgroundSize{1080, SheetHeight - 80};
// Billboards float this far above their building.
constexpr Vec3 PlantBillboardOffset{0, -2.5f, 0};  // on the grass in front of the plant, clear of the HUD
constexpr Vec3 SubstationBillboardOffset{0, 0.1f, 0};

const Color Ink = Color::Rgb(0x1d2433);
const Color Paper = Color::Rgb(0xf4f6fb);
const Color Strip = Color::Rgb(0x1f2a44);
const Color White{1, 1, 1, 1};
const Color Muted = Color::Rgb(0x6b7488);
const Color Gold = Color::Rgb(0xffd45c);
const Color Green = Color::Rgb(0x2fbf71);
const Color Orange = Color::Rgb(0xf39c33);
const Color Blue = Color::Rgb(0x3d8bfd);
const Color Red = Color::Rgb(0xe5533d);
const Color ShadeColor{0.05f, 0.07f, 0.12f, 0.72f};
const Color RowColor = Color::Rgb(0xffffff);
const Color BarBack = Color::Rgb(0x39476b);

// A button's picture and the tint over it. Purchases use the coloured pictures untinted (or lightly
// tinted), which turn plainly grey while the money does not pay them; the plain white picture takes its
// colour from the tint.
struct Look {
    const char* sprite;
    Color tint;
};
const Look GreenLook{Sprites::ButtonGreen, White};   // buy something new
const Look OrangeLook{Sprites::ButtonOrange, White};  // upgrade what is owned
const Look RedLook{Sprites::ButtonOrange, Color::Rgb(0xffb0a4)};  // upgrade and repair burning cables
const Look GreyLook{Sprites::Button, Color::Rgb(0x9aa3b5)};       // close

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

GameObject& Node(Scene& scene, const std::string& name, GameObject& parent) {
    auto& o = scene.CreateObject(name, &parent);
    o.AddComponent<zt::RectTransform>();
    return o;
}

zt::RectTransform& Rect(GameObject& o) { return *o.GetComponent<zt::RectTransform>(); }

GameObject& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    Rect(o).Anchor(anchor, position, size, pivot);
    return o;
}

GameObject& Fill(GameObject& o, float left = 0, float bottom = 0, float right = 0, float top = 0) {
    Rect(o).Stretch(left, bottom, right, top);
    return o;
}

zt::Image& Picture(GameObject& o, const char* sprite, Color color = White) {
    auto& image = o.AddComponent<zt::Image>();
    image.sprite = sprite ? sprite : "";
    image.color = color;
    return image;
}

GameObject& Box(Scene& scene, const std::string& name, GameObject& parent, const char* sprite, Color color) {
    auto& o = Node(scene, name, parent);
    Picture(o, sprite, color);
    return o;
}

zt::Text& Label(Scene& scene, const std::string& name, GameObject& parent, const std::string& text, float size,
                Color color = Ink, zt::TextAnchor alignment = zt::TextAnchor::MiddleCenter, bool bold = false) {
    auto& o = Node(scene, name, parent);
    auto& t = o.AddComponent<zt::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    t.bold = bold;
    return t;
}

// A pressable picture with a caption; purchases start disabled until the money has been looked at.
zt::Button& MakeButton(Scene& scene, const std::string& name, GameObject& parent, const char* sprite, Color color,
                       const std::string& caption, std::function<void()> onClick, bool interactable = true) {
    auto& o = Node(scene, name, parent);
    auto& image = Picture(o, sprite, color);
    auto& button = o.AddComponent<zt::Button>();
    button.targetGraphic = &image;
    button.SetInteractable(interactable);
    if (onClick) button.onClick.AddListener(std::move(onClick));
    if (!caption.empty()) {
        auto& text = Label(scene, "Caption", o, caption, BodyFont, White, zt::TextAnchor::MiddleCenter, true);
        Fill(text.gameObject(), 12, 8, 12, 8);
    }
    return button;
}

// A purchase button: caption on top, its price under it (a text of its own name).
struct Purchase {
    zt::Button* button;
    zt::Text* cost;
};
Purchase BuyButton(Scene& scene, const std::string& name, const std::string& costName, GameObject& parent,
                   const std::string& caption, Look look, std::function<void()> onClick) {
    auto& b = MakeButton(scene, name, parent, look.sprite, look.tint, "", std::move(onClick), false);
    auto& captionText = Label(scene, "Caption", b.gameObject(), caption, SmallFont, White, zt::TextAnchor::MiddleCenter, true);
    Place(captionText.gameObject(), {0.5f, 1}, {0, -38}, {BuyButtonSize.x - 20, 52});
    auto& cost = Label(scene, costName, b.gameObject(), "", BodyFont, White, zt::TextAnchor::MiddleCenter, true);
    Place(cost.gameObject(), {0.5f, 0}, {0, 44}, {BuyButtonSize.x - 20, 60});
    return {&b, &cost};
}

// A white row of the upgrade panel: icon, title, line of detail, and room on the right for a button.
GameObject& Row(Scene& scene, const std::string& name, GameObject& page, int index, const char* icon,
                const std::string& title, const std::string& detail) {
    auto& row = Box(scene, name, page, Sprites::Panel, RowColor);
    Place(row, {0.5f, 1}, {0, -(RowGap + index * (RowHeight + RowGap))}, {1020, RowHeight}, {0.5f, 1});
    Place(Box(scene, "Icon", row, icon, Blue), {0, 0.5f}, {90, 0}, {110, 110});
    auto& t = Label(scene, "Title", row, title, BodyFont, Ink, zt::TextAnchor::MiddleLeft, true);
    Place(t.gameObject(), {0, 0.5f}, {170, 34}, {480, 60}, {0, 0.5f});
    auto& d = Label(scene, "Detail", row, detail, SmallFont, Muted, zt::TextAnchor::MiddleLeft);
    Place(d.gameObject(), {0, 0.5f}, {170, -30}, {480, 50}, {0, 0.5f});
    return row;
}

// Where a row tells how much money its purchase still lacks: under its line of detail.
constexpr Vec2 RowShortfallAt{170, -72};

void Shortfall(Scene& scene, GameObject& parent, zt::Button& button, std::function<double()> price, Vec2 anchor, Vec2 at) {
    auto& text = Label(scene, "Shortfall", parent, "", SmallFont, Red, zt::TextAnchor::MiddleLeft, true);
    Place(text.gameObject(), anchor, at, {480, 40}, {0, 0.5f});
    auto& shortfall = button.gameObject().AddComponent<UIShortfall>();
    shortfall.PurchaseButton = &button;
    shortfall.ShortfallText = &text;
    shortfall.Price = std::move(price);
}

void RowShortfall(Scene& scene, GameObject& row, zt::Button& button, std::function<double()> price) {
    Shortfall(scene, row, button, std::move(price), {0, 0.5f}, RowShortfallAt);
}

GameObject& RightSlot(GameObject& o) { return Place(o, {1, 0.5f}, {-BuyButtonSize.x / 2 - 24, 0}, BuyButtonSize); }

// A full-screen layer that catches touches so that the world under it is left alone.
GameObject& Screen(Scene& scene, const std::string& name, GameObject& parent, Color color) {
    auto& o = Box(scene, name, parent, Sprites::Shade, color);
    Fill(o);
    o.SetActive(false);
    return o;
}

GameObject& Card(Scene& scene, GameObject& parent, Vec2 size) {
    auto& card = Place(Box(scene, "Card", parent, Sprites::Panel, Paper), {0.5f, 0.5f}, {0, 0}, size);
    card.AddComponent<UIFitToCanvas>().ReservedHeight = CardMargin;
    return card;
}

zt::Image& Bar(Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
               Color fill) {
    auto& back = Place(Box(scene, name + "Back", parent, Sprites::ProgressBack, BarBack), anchor, position, size);
    auto& f = Box(scene, name, back, Sprites::ProgressFill, fill);
    Fill(f);
    auto& image = *f.GetComponent<zt::Image>();
    image.type = zt::Image::Type::Filled;
    image.fillMethod = zt::Image::FillMethod::Horizontal;
    image.SetFillAmount(0);
    return image;
}

template <class T>
T* InWorld(Scene& scene, const std::string& objectName) {
    GameObject* o = scene.FindIncludingHidden(objectName);
    return o ? o->GetComponent<T>() : nullptr;
}

struct Refs {
    UIManager* ui;
    UIUpgrade* upgrade;
};

void BuildTopStrip(Scene& scene, GameObject& hud, UIManager& ui) {
    auto& strip = Box(scene, "TopStrip", hud, Sprites::Panel, Strip);
    Place(strip, {0.5f, 1}, {0, 0}, {1080, TopStripHeight}, {0.5f, 1});
    Place(Box(scene, "MoneyIcon", strip, Sprites::IconMoney, Gold), {0, 1}, {80, -80}, {96, 96});
    auto& money = Label(scene, "UICurrentTotal", strip, "0.0", MoneyFont, White, zt::TextAnchor::MiddleLeft, true);
    Place(money.gameObject(), {0, 1}, {145, -80}, {560, 110}, {0, 0.5f});
    ui.UICurrentTotal = &money;
    auto& incomeObject = Node(scene, "IncomePerSecond", strip);
    auto& income = Label(scene, "IncomeText", incomeObject, "+0.0 /s", IncomeFont, Gold, zt::TextAnchor::MiddleLeft);
    Place(incomeObject, {0, 1}, {145, -170}, {560, 60}, {0, 0.5f});
    Fill(income.gameObject());
    incomeObject.AddComponent<UIIncomePerSecond>().IncomeText = &income;

    // The upgrade button is shown once the power plant runs; both wait for the tutorials (or a restored
    // game) before they can be pressed.
    auto& upgrade = MakeButton(scene, "UpgradeBtn", strip, Sprites::ButtonOrange, White, "",
                               [&ui] { ui.OpenCloseUpgradePanel(); }, false);
    Place(upgrade.gameObject(), {1, 1}, {-HudButtonSize * 1.5f - 40, -TopStripHeight / 2}, {HudButtonSize, HudButtonSize});
    Fill(Box(scene, "Icon", upgrade.gameObject(), Sprites::IconUpgrade, White), 28, 28, 28, 28);
    upgrade.gameObject().SetActive(false);
    ui.UpgradeBtn = &upgrade.gameObject();
    auto& lab = MakeButton(scene, "LabratoryBtn", strip, Sprites::ButtonGreen, White, "",
                           [&ui] { ui.OpenCloseLabratoryPanel(); }, false);
    Place(lab.gameObject(), {1, 1}, {-HudButtonSize / 2 - 24, -TopStripHeight / 2}, {HudButtonSize, HudButtonSize});
    Fill(Box(scene, "Icon", lab.gameObject(), Sprites::IconLab, White), 28, 28, 28, 28);
    ui.LabratoryBtn = &lab.gameObject();
}

UIProgressBars& BuildProgressBars(Scene& scene, GameObject& hud) {
    auto& holder = Node(scene, "ProgressBars", hud);
    Place(holder, {0.5f, 1}, {0, -TopStripHeight - ProgressBarsHeight / 2 - 12}, {1000, ProgressBarsHeight});
    auto& bars = holder.AddComponent<UIProgressBars>();
    std::array<ProgressBarController*, 4> controllers = {&bars.region01, &bars.region02, &bars.region03, &bars.region04};
    for (int r = 0; r < 4; ++r) {
        auto& container = Node(scene, "ProgressBarRegion" + Two(r + 1), holder);
        Fill(container);
        auto& tag = Label(scene, "Region", container, "R" + std::to_string(r + 1), SmallFont, White,
                          zt::TextAnchor::MiddleCenter, true);
        Place(tag.gameObject(), {0, 0.5f}, {40, 0}, {80, ProgressBarsHeight});
        auto& fill = Bar(scene, "ProgressFill" + Two(r + 1), container, {0.5f, 0.5f}, {0, 0}, {780, 34}, Green);
        auto& bulb = Place(Box(scene, "LightBulbOff", container, Sprites::IconBolt, Muted), {1, 0.5f}, {-45, 0}, {56, 56});
        auto& on = Box(scene, "LightBulbOn", bulb, Sprites::IconBolt, Gold);
        Fill(on);
        on.SetActive(false);
        auto& particles = Node(scene, "LightBulbParticles", bulb);
        particles.AddComponent<zt::ParticleSystem>().startColor = Gold;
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

// The switches of regions 2 to 4 come back for the upgrade panel.
std::array<zt::Button*, 3> BuildRegionSwitches(Scene& scene, GameObject& hud) {
    std::array<zt::Button*, 3> out{};
    auto& bar = Node(scene, "RegionSwitches", hud);
    Place(bar, {0.5f, 1}, {0, -TopStripHeight - ProgressBarsHeight - 24 - MinTouch / 2}, {1000, MinTouch});
    for (int r = 0; r < 4; ++r) {
        auto& b = MakeButton(scene, "SwitchBTN_Region" + Two(r + 1), bar, Sprites::Tab, Blue, "Region " + std::to_string(r + 1),
                             [r] {
                                 if (auto* room = UIControlRoom::instance.get()) room->SetCurrentActiveRegion(r);
                             },
                             r == 0);
        Place(b.gameObject(), {0, 0.5f}, {125 + 250.f * r, 0}, {236, MinTouch});
        if (r > 0) out[r - 1] = &b;
    }
    return out;
}

GameObject& Page(Scene& scene, const std::string& name, GameObject& sheet) {
    auto& page = Node(scene, name, sheet);
    Fill(page, 0, 20, 0, TabHeight + 40);
    return page;
}

void BuildProductionPage(Scene& scene, GameObject& page, Refs& r) {
    auto& holder = Node(scene, "PowerPlantUIPlaceHolder", page);
    Fill(holder);
    r.ui->PowerPlantUIPlaceHolder = &holder;
    auto& plantRow = Row(scene, "PowerPlantRow", holder, 0, Sprites::IconBolt, "Power plant", "More production, more income");
    auto plant = BuyButton(scene, "PowerPlantUpgradeBtn", "TEXT_PowerPlantNextCost", plantRow, "UPGRADE", OrangeLook,
                           [u = r.upgrade] { u->PowerPlantUpgrade(); });
    RightSlot(plant.button->gameObject());
    RowShortfall(scene, plantRow, *plant.button, [] {
        auto* p = ElectricityManagement::instance.get();
        return p ? p->NextUpgradeCost : 0;
    });
    r.upgrade->PowerPlantUpgradeBtn = plant.button;
    r.upgrade->TEXT_PowerPlantNextCost = plant.cost;
    r.ui->PowerPlantUpgradeButtons.insert(r.ui->PowerPlantUpgradeButtons.begin(), plant.button);

    auto& trainRow = Row(scene, "TrainRow", page, 1, Sprites::IconClock, "Electric train", "Links the regions you own");
    auto train = BuyButton(scene, "TrainUpgradeBtn", "TEXT_TrainNextCost", trainRow, "BUY", GreenLook,
                           [u = r.upgrade] { u->TrainUpgrade(); });
    RightSlot(train.button->gameObject());
    RowShortfall(scene, trainRow, *train.button, [] {
        auto* t = Train::instance.get();
        return !t ? 0 : t->Unlocked() ? t->NextUpgradeCost : t->UnlockCost;
    });
    r.upgrade->TEXT_TrainNextCost = train.cost;
    if (auto* t = scene.FindObjectOfType<Train>(true)) t->UpgradeBtn = train.button;
}

void BuildDistributionPage(Scene& scene, GameObject& page, Refs& r) {
    const std::array<void (UIUpgrade::*)(), 4> cables = {&UIUpgrade::Cables01, &UIUpgrade::Cables02, &UIUpgrade::Cables03,
                                                         &UIUpgrade::Cables04};
    const std::array<void (UIUpgrade::*)(), 4> repairs = {&UIUpgrade::Repair_Cables01, &UIUpgrade::Repair_Cables02,
                                                          &UIUpgrade::Repair_Cables03, &UIUpgrade::Repair_Cables04};
    const std::array<void (UIUpgrade::*)(), 3> unlocks = {&UIUpgrade::Region_02_Unlock, &UIUpgrade::Region_03_Unlock,
                                                          &UIUpgrade::Region_04_Unlock};
    const std::array<double, 3> prices = {Balance::Region02UnlockPrice, Balance::Region03UnlockPrice, Balance::Region04UnlockPrice};
    std::array<zt::Button**, 4> cableFields = {&r.upgrade->Region01Cables, &r.upgrade->Region02Cables,
                                               &r.upgrade->Region03Cables, &r.upgrade->Region04Cables};
    std::array<zt::Button**, 4> repairFields = {&r.upgrade->Region01CablesPLUSrepair, &r.upgrade->Region02CablesPLUSrepair,
                                                &r.upgrade->Region03CablesPLUSrepair, &r.upgrade->Region04CablesPLUSrepair};
    std::array<zt::Button**, 3> lockFields = {&r.upgrade->Region02UnlockBTN, &r.upgrade->Region03UnlockBTN,
                                              &r.upgrade->Region04UnlockBTN};
    std::array<zt::Text**, 3> lockTexts = {&r.upgrade->TEXT_Region02_UNLOCK, &r.upgrade->TEXT_Region03_UNLOCK,
                                           &r.upgrade->TEXT_Region04_UNLOCK};
    UIUpgrade* u = r.upgrade;
    for (int n = 1; n <= 4; ++n) {
        const std::string nn = Two(n);
        auto& row = Row(scene, "Region" + nn + "Row", page, n - 1, Sprites::IconHouse, "Region " + std::to_string(n),
                        n == 1 ? "Cable capacity" : "Buy the region, then its cables");
        // The cable button sits alone in a holder: the top level hides the holder and shows it again only
        // while the region burns.
        auto& holder = RightSlot(Node(scene, "Region" + nn + "CablesHolder", row));
        auto cable = BuyButton(scene, "Region" + nn + "Cables", "TEXT_Voltammeter" + nn + "UpgradeCost", holder, "CABLES",
                               OrangeLook, [u, f = cables[n - 1]] { (u->*f)(); });
        Fill(cable.button->gameObject());
        RowShortfall(scene, row, *cable.button, [u, n] {
            const Voltammeter* v = u->Voltammeters[n - 1];
            if (!v || v->UpgradeNum < 0) return 0.0;
            if (v->FullPotential) return v->FullPotentialRepairCost;
            return v->UpgradeNum < static_cast<int>(v->UpgradeCosts.size()) ? v->UpgradeCosts[v->UpgradeNum] : 0.0;
        });
        *cableFields[n - 1] = cable.button;
        u->TEXT_VoltammetersUpgradeCost[n - 1] = cable.cost;
        auto repair = BuyButton(scene, "Region" + nn + "CablesPLUSrepair", "TEXT_Voltammeter" + nn + "RepairAndUpgradeCost",
                                row, "UPGRADE + REPAIR", RedLook, [u, f = repairs[n - 1]] { (u->*f)(); });
        RightSlot(repair.button->gameObject());
        RowShortfall(scene, row, *repair.button, [u, n] {
            const Voltammeter* v = u->Voltammeters[n - 1];
            if (!v || v->UpgradeNum < 0 || v->UpgradeNum >= static_cast<int>(v->UpgradeCosts.size())) return 0.0;
            return v->UpgradeCosts[v->UpgradeNum] + v->RepairCosts[v->UpgradeNum];
        });
        repair.button->gameObject().SetActive(false);
        *repairFields[n - 1] = repair.button;
        u->TEXT_VoltammetersRepairAndUpgradeCost[n - 1] = repair.cost;
        if (n == 1) continue;
        cable.button->gameObject().SetActive(false);
        auto lock = BuyButton(scene, "Region" + nn + "UnlockBTN", "TEXT_Region" + nn + "_UNLOCK", row, "BUY REGION", GreenLook,
                              [u, f = unlocks[n - 2]] { (u->*f)(); });
        RightSlot(lock.button->gameObject());
        // A lock not yet offered waits for the region before it, not for money.
        RowShortfall(scene, row, *lock.button, [u, n] {
            const Substation* previous = u->SubstationOf(n - 1);
            return previous && previous->HasFullFunctionality ? u->UnlockPrice(n) : 0.0;
        });
        auto& lockIcon = Place(Box(scene, "Lock", lock.button->gameObject(), Sprites::IconLock, White), {0, 1}, {6, -6}, {56, 56});
        // The previous region's substation offers this lock once it is full.
        if (auto* previous = InWorld<Substation>(scene, "Substation " + Two(n - 1))) previous->NextSubUnlockBTN = lock.button;
        if (auto* changer = scene.FindObjectOfType<UISpriteChanger>(true)) {
            auto& images = n == 2 ? changer->Region2LockImages : n == 3 ? changer->Region3LockImages : changer->Region4LockImages;
            images = {lock.button->targetGraphic, lockIcon.GetComponent<zt::Image>()};
            changer->ActiveLockSprites = {GreenLook.sprite, Sprites::IconLock};
        }
        auto& animator = lock.button->gameObject().AddComponent<zt::Animator>();
        animator.AddState("Locked");
        animator.AddState("Open", LockOpenSeconds);
        animator.AddTransition("Locked", "Unlock", "Open");
        animator.Play("Locked");
        auto& lockEnd = lock.button->gameObject().AddComponent<UILockAnimationEvent>();
        animator.onStateExit = [&lockEnd](const std::string& state) {
            if (state == "Open") lockEnd.OnAnimationEnd();
        };
        *lockFields[n - 2] = lock.button;
        *lockTexts[n - 2] = lock.cost;
        lock.cost->text = AbbrevationUtility::AbbreviateNumber(prices[n - 2]);
    }
}

void BuildConsumptionPage(Scene& scene, GameObject& page, Refs& r) {
    const std::array<void (UIUpgrade::*)(), 4> handlers = {&UIUpgrade::CarStation_01_Upgrade, &UIUpgrade::CarStation_02_Upgrade,
                                                           &UIUpgrade::CarStation_03_Upgrade, &UIUpgrade::CarStation_04_Upgrade};
    std::array<zt::Text**, 4> texts = {&r.upgrade->TEXT_CarStation01, &r.upgrade->TEXT_CarStation02,
                                       &r.upgrade->TEXT_CarStation03, &r.upgrade->TEXT_CarStation04};
    UIUpgrade* u = r.upgrade;
    for (int n = 1; n <= 4; ++n) {
        const std::string nn = Two(n);
        auto& row = Row(scene, "CarStation" + nn + "Row", page, n - 1, Sprites::IconBolt, "Car charging, region " + std::to_string(n),
                        "Charges cars for a fee");
        auto buy = BuyButton(scene, "CarStation" + nn + "UpgradeBtn", "TEXT_CarStation" + nn, row, "BUY", GreenLook,
                             [u, f = handlers[n - 1]] { (u->*f)(); });
        RightSlot(buy.button->gameObject());
        RowShortfall(scene, row, *buy.button, [u, n] {
            const ::CarStation* s = u->CarStationOf(n);
            return !s ? 0 : s->Unlocked() ? s->NextUpgradeCost : s->UnlockCost;
        });
        *texts[n - 1] = buy.cost;
        // The row shows once the region is bought.
        row.SetActive(false);
        ::CarStation* station = u->CarStationOf(n);
        if (station) station->UpgradeBtn = buy.button;
        if (auto* sub = InWorld<Substation>(scene, "Substation " + nn)) sub->CarStationUIButton = &row;
    }
}

void BuildUpgradePanel(Scene& scene, GameObject& hud, Refs& r) {
    auto& sheet = Node(scene, "UpgradePanel", hud);
    Place(sheet, {0.5f, 0}, {0, 0}, {1080, SheetHeight}, {0.5f, 0});
    sheet.AddComponent<UIFitToCanvas>().ReservedHeight = TopStripHeight + ProgressBarsHeight;
    sheet.SetActive(false);
    r.ui->UpgradePanel = &sheet;
    auto& upgrade = sheet.AddComponent<UIUpgrade>();
    r.upgrade = &upgrade;

    auto& background = Box(scene, "UpgradePanelImage", sheet, Sprites::Sheet, Paper);
    Place(background, {0.5f, 0.5f}, {ProductionPosition.x, ProductionPosition.y}, ProductionBackgroundSize);
    auto& tabsObject = Node(scene, "Tabs", sheet);
    Place(tabsObject, {0.5f, 1}, {0, -TabHeight / 2 - 10}, {1080, TabHeight});
    auto& tabs = tabsObject.AddComponent<UITabs>();
    tabs.UpgradePanelImage = background.GetComponent<zt::Image>();
    tabs.UpgradePanelBackground = Sprites::Sheet;
    tabs.ProductionUpgradePanelBackground = Sprites::Sheet;
    tabs.ProductionPosition = ProductionPosition;
    tabs.DefaultPosition = DefaultPosition;
    tabs.ProductionBackgroundSize = ProductionBackgroundSize;
    tabs.DefaultBackgroundSize = DefaultBackgroundSize;
    const std::array<std::pair<const char*, const char*>, 3> tabNames = {
        {{"ProductionTabButton", "PRODUCTION"}, {"DistributionTabButton", "REGIONS"}, {"ConsumptionTabButton", "BUILDINGS"}}};
    const std::array<void (UITabs::*)(), 3> open = {&UITabs::OpenProductionTab, &UITabs::OpenDistributionTab,
                                                   &UITabs::OpenConsumptionTab};
    for (int i = 0; i < 3; ++i) {
        auto& b = MakeButton(scene, tabNames[i].first, tabsObject, Sprites::Tab, Strip, tabNames[i].second,
                             [t = &tabs, f = open[i]] { (t->*f)(); });
        Place(b.gameObject(), {0, 0.5f}, {150 + 280.f * i, 0}, {270, TabHeight - 10});
        if (zt::Text* label = b.label()) label->fontSize = TabFont;  // one size for the three captions
        (i == 0 ? tabs.ProductionTabButton : i == 1 ? tabs.DistributionTabButton : tabs.ConsumptionTabButton) = &b;
    }
    tabs.OpenTabLook = {Sprites::TabActive, Paper, Ink};
    tabs.ClosedTabLook = {Sprites::Tab, Strip, White};
    auto& close = MakeButton(scene, "CloseUpgradePanel", tabsObject, GreyLook.sprite, GreyLook.tint, "",
                             [ui = r.ui] { ui->OpenCloseUpgradePanel(); });
    Place(close.gameObject(), {1, 0.5f}, {-80, 0}, {MinTouch + 24, MinTouch + 24});
    Fill(Box(scene, "Icon", close.gameObject(), Sprites::IconClose, White), 28, 28, 28, 28);

    auto& production = Page(scene, "Production", sheet);
    auto& distribution = Page(scene, "Distribution", sheet);
    auto& consumption = Page(scene, "Consumption", sheet);
    tabs.Production = &production;
    tabs.Distribution = &distribution;
    tabs.Consumption = &consumption;

    upgrade.Region02UnlockPrice = Balance::Region02UnlockPrice;
    upgrade.Region03UnlockPrice = Balance::Region03UnlockPrice;
    upgrade.Region04UnlockPrice = Balance::Region04UnlockPrice;
    std::array<::CarStation**, 4> stations = {&upgrade.CarStation01, &upgrade.CarStation02, &upgrade.CarStation03,
                                              &upgrade.CarStation04};
    for (int n = 1; n <= 4; ++n) *stations[n - 1] = InWorld<::CarStation>(scene, "CarStation " + Two(n));

    BuildProductionPage(scene, production, r);
    BuildDistributionPage(scene, distribution, r);
    BuildConsumptionPage(scene, consumption, r);
}

// The notification pop-ups that hold a copy of a purchase; the notification icons open them.
GameObject& PopUp(Scene& scene, GameObject& parent, const std::string& name, const std::string& title) {
    auto& popUp = Box(scene, name, parent, Sprites::Panel, Paper);
    Place(popUp, {0.5f, 0.5f}, {0, 0}, {860, 520});
    popUp.SetActive(false);
    auto& t = Label(scene, "Title", popUp, title, TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(t.gameObject(), {0.5f, 1}, {0, -80}, {700, 90});
    auto& exitButton = MakeButton(scene, name + "Exit", popUp, GreyLook.sprite, GreyLook.tint, "", nullptr);
    auto& exit = exitButton.gameObject().AddComponent<UIExit>();
    exitButton.onClick.AddListener([&exit] { exit.OnExit(); });
    Place(exitButton.gameObject(), {1, 1}, {-70, -70}, {MinTouch + 12, MinTouch + 12});
    Fill(Box(scene, "Icon", exitButton.gameObject(), Sprites::IconClose, White), 26, 26, 26, 26);
    return popUp;
}

void BuildNotificationPopUps(Scene& scene, GameObject& hud, Refs& r, UIManagementBillboard& billboard) {
    auto& holder = Node(scene, "NotificationPopUps", hud);
    Fill(holder);
    UIUpgrade* u = r.upgrade;
    auto center = [](Purchase p) { Place(p.button->gameObject(), {0.5f, 0}, {0, 130}, BuyButtonSize); };

    auto& plant = PopUp(scene, holder, "PowerPlantNotification", "Upgrade the power plant");
    auto& level = Label(scene, "UIUpgradeNum_Notif", plant, "001", TitleFont, Muted);
    Place(level.gameObject(), {0.5f, 0.5f}, {0, 40}, {300, 80});
    billboard.UIUpgradeNum_Notif = &level;
    auto plantBuy = BuyButton(scene, "PowerPlantUpgradeBtn_Notif", "TEXT_PowerPlantNextCost_Notif", plant, "UPGRADE",
                              OrangeLook, [u] { u->PowerPlantUpgrade(); });
    center(plantBuy);
    u->TEXT_PowerPlantNextCost_Notif = plantBuy.cost;
    r.ui->PowerPlantUpgradeButtons.push_back(plantBuy.button);

    auto& train = PopUp(scene, holder, "TrainNotification", "Electric train");
    auto trainBuy = BuyButton(scene, "TrainUpgradeBtn_Notif", "TEXT_TrainNextCost_Notif", train, "BUY", GreenLook,
                              [u] { u->TrainUpgrade(); });
    center(trainBuy);
    u->TEXT_TrainNextCost_Notif = trainBuy.cost;
    if (auto* t = scene.FindObjectOfType<Train>(true)) t->UpgradeBtn_Notif = trainBuy.button;

    const std::array<void (UIUpgrade::*)(), 4> stations = {&UIUpgrade::CarStation_01_Upgrade, &UIUpgrade::CarStation_02_Upgrade,
                                                           &UIUpgrade::CarStation_03_Upgrade, &UIUpgrade::CarStation_04_Upgrade};
    const std::array<void (UIUpgrade::*)(), 4> repairs = {&UIUpgrade::Repair_Cables01, &UIUpgrade::Repair_Cables02,
                                                          &UIUpgrade::Repair_Cables03, &UIUpgrade::Repair_Cables04};
    std::array<zt::Button**, 4> repairFields = {&u->Region01CablesPLUSrepair_Notif, &u->Region02CablesPLUSrepair_Notif,
                                                &u->Region03CablesPLUSrepair_Notif, &u->Region04CablesPLUSrepair_Notif};
    for (int n = 1; n <= 4; ++n) {
        const std::string nn = Two(n);
        auto& station = PopUp(scene, holder, "CarStation" + nn + "Notification", "Car charging, region " + std::to_string(n));
        auto buy = BuyButton(scene, "CarStation" + nn + "UpgradeBtn_Notif", "TEXT_CarStation" + nn + "_Notif", station, "BUY",
                             GreenLook, [u, f = stations[n - 1]] { (u->*f)(); });
        center(buy);
        u->TEXT_CarStations_Notif[n - 1] = buy.cost;
        if (auto* s = u->CarStationOf(n)) s->UpgradeBtn_Notif = buy.button;

        auto& fire = PopUp(scene, holder, "Region" + nn + "FireNotification", "Cables on fire in region " + std::to_string(n));
        auto& cost = Label(scene, "TEXT_Voltammeter" + nn + "NotificationCost", fire, "", TitleFont, Red, zt::TextAnchor::MiddleCenter, true);
        Place(cost.gameObject(), {0.5f, 0.5f}, {0, 40}, {600, 80});
        u->TEXT_VoltammetersNotificationCost[n - 1] = &cost;
        auto& repair = MakeButton(scene, "Region" + nn + "CablesPLUSrepair_Notif", fire, RedLook.sprite, RedLook.tint, "",
                                  [u, f = repairs[n - 1]] { (u->*f)(); }, false);
        Place(repair.gameObject(), {0.5f, 0}, {0, 130}, BuyButtonSize);
        auto& caption = Label(scene, "TEXT_Voltammeter" + nn + "NotificationButtonText", repair.gameObject(), "UPGRADE + REPAIR",
                              SmallFont, White, zt::TextAnchor::MiddleCenter, true);
        Fill(caption.gameObject(), 10, 10, 10, 10);
        u->TEXT_VoltammetersNotificationButtonText[n - 1] = &caption;
        *repairFields[n - 1] = &repair;
    }
}

void BuildLaboratory(Scene& scene, GameObject& hud, Refs& r) {
    auto& panel = Screen(scene, "LabratoryPanel", hud, ShadeColor);
    // Only the card catches touches: a touch on the dimmed world around it closes the panel.
    panel.GetComponent<zt::Image>()->raycastTarget = false;
    r.ui->LabratoryPanel = &panel;
    auto& card = Card(scene, panel, CardSize);
    auto& title = Label(scene, "Title", card, "Laboratory", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -80}, {700, 90});
    auto& close = MakeButton(scene, "CloseLabratoryPanel", card, GreyLook.sprite, GreyLook.tint, "",
                             [ui = r.ui] { ui->CloseLabratoryPanel(); });
    Place(close.gameObject(), {1, 1}, {-80, -80}, {MinTouch + 24, MinTouch + 24});
    Fill(Box(scene, "Icon", close.gameObject(), Sprites::IconClose, White), 28, 28, 28, 28);

    auto& lab = panel.AddComponent<UILabratory>();
    struct Invention {
        const char* name;
        const char* title;
        const char* detail;
        const char* button;
        const char* cost;
        const char* needed;
        const char* fill;
        double threshold;
        Color color;
        Look look;
        void (UILabratory::*buy)();
    };
    const std::array<Invention, 2> inventions = {{
        {"OfflineModeEarnings", "Offline earnings", "+3 minutes of earnings while away", "BTN_OfflineModeEarnings",
         "TEXT_OfflineModeCost", "TEXT_OfflineModeProductionNeeded", "FillImage_OfflineMode",
         Balance::BaseProductionForOfflineModeEarning, Blue, GreenLook, &UILabratory::OfflineEarningsBtn},
        {"TimeTravel", "Time jump", "Jump ten minutes ahead, at once", "BTN_TimeTravel", "TEXT_TimeTravelCost",
         "TEXT_TimeTravelProductionNeeded", "FillImage_TimeTravel", Balance::BaseProductionForTimeTravel, Orange,
         OrangeLook, &UILabratory::TimeTravelBtn},
    }};
    for (int i = 0; i < 2; ++i) {
        const Invention& inv = inventions[i];
        auto& box = Box(scene, inv.name, card, Sprites::Panel, RowColor);
        Place(box, {0.5f, 1}, {0, -200 - 520.f * i}, {880, 490}, {0.5f, 1});
        auto& t = Label(scene, "Title", box, inv.title, TitleFont, Ink, zt::TextAnchor::MiddleLeft, true);
        Place(t.gameObject(), {0, 1}, {40, -60}, {800, 80}, {0, 0.5f});
        auto& d = Label(scene, "Detail", box, inv.detail, BodyFont, Muted, zt::TextAnchor::MiddleLeft);
        Place(d.gameObject(), {0, 1}, {40, -130}, {800, 60}, {0, 0.5f});
        auto& fill = Bar(scene, inv.fill, box, {0.5f, 1}, {0, -200}, {800, 34}, inv.color);
        auto& needed = Label(scene, inv.needed, box, "Opens at " + AbbrevationUtility::AbbreviateNumber(inv.threshold) + " production",
                             SmallFont, Muted);
        Place(needed.gameObject(), {0.5f, 1}, {0, -250}, {800, 50});
        auto buy = BuyButton(scene, inv.button, inv.cost, box, "BUY", inv.look, [l = &lab, f = inv.buy] { (l->*f)(); });
        Place(buy.button->gameObject(), {1, 0}, {-BuyButtonSize.x / 2 - 30, BuyButtonSize.y / 2 + 30}, BuyButtonSize);
        const bool offline = i == 0;
        Shortfall(scene, box, *buy.button,
                  [offline] {
                      const Labratory* l = Labratory::instance.get();
                      // Before the invention is offered, its production line tells what is missing.
                      if (!l || !(offline ? l->AvailableOfflineModeEarning : l->AvailableTimeTravel)) return 0.0;
                      return (offline ? l->NextOfflineModeEarningPrice() : l->NextTimeTravelPrice()).value_or(0.0);
                  },
                  {0, 0}, {40, 40});
        if (i == 0) {
            auto& limit = Label(scene, "TEXT_OfflineTimeLimit", box, "", TitleFont, Ink, zt::TextAnchor::MiddleLeft, true);
            Place(limit.gameObject(), {0, 0}, {40, 100}, {420, 80}, {0, 0.5f});
            lab.TEXT_OfflineTimeLimit = &limit;
            lab.BTN_OfflineModeEarnings = buy.button;
            lab.TEXT_OfflineModeCost = buy.cost;
            lab.TEXT_OfflineModeProductionNeeded = &needed;
            lab.FillImage_OfflineMode = &fill;
        } else {
            auto& message = Label(scene, "TEXT_TimeTravelMessage", box, "", SmallFont, Red, zt::TextAnchor::MiddleLeft);
            Place(message.gameObject(), {0, 0}, {40, 100}, {460, 150}, {0, 0.5f});
            message.gameObject().SetActive(false);
            lab.TEXT_TimeTravelMessage = &message;
            lab.BTN_TimeTravel = buy.button;
            lab.TEXT_TimeTravelCost = buy.cost;
            lab.TEXT_TimeTravelProductionNeeded = &needed;
            lab.FillImage_TimeTravel = &fill;
        }
    }
}

void BuildScreens(Scene& scene, GameObject& hud, UIManager& ui) {
    auto& loading = Screen(scene, "LoadingScreen", hud, Strip);
    Place(Box(scene, "Logo", loading, Sprites::Logo, White), {0.5f, 0.5f}, {0, 220}, {640, 320});
    Bar(scene, "LoadingFillImage", loading, {0.5f, 0.5f}, {0, -160}, {760, 44}, Gold);
    auto& loadingText = Label(scene, "LoadingText", loading, "Loading your network...", BodyFont, White);
    Place(loadingText.gameObject(), {0.5f, 0.5f}, {0, -240}, {800, 60});
    ui.LoadingScreen = &loading;

    auto& away = Screen(scene, "AwayScreen", hud, ShadeColor);
    auto& awayCard = Card(scene, away, {900, 760});
    auto& welcome = Label(scene, "Title", awayCard, "Welcome back!", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(welcome.gameObject(), {0.5f, 1}, {0, -100}, {800, 90});
    auto& earned = Label(scene, "Detail", awayCard, "While you were away your network earned", BodyFont, Muted);
    Place(earned.gameObject(), {0.5f, 1}, {0, -200}, {800, 60});
    auto& amount = Label(scene, "AwayTimeText", awayCard, "", MoneyFont * 1.2f, Green, zt::TextAnchor::MiddleCenter, true);
    Place(amount.gameObject(), {0.5f, 0.5f}, {0, 20}, {800, 130});
    ui.AwayScreen = &away;
    ui.AwayTimeText = &amount;
    auto& collect = MakeButton(scene, "CloseAwayScreen", awayCard, Sprites::ButtonGreen, White, "COLLECT",
                               [u = &ui] { u->CloseAwayScreen(); });
    Place(collect.gameObject(), {0.5f, 0}, {0, 120}, {420, 140});

    auto& revive = Screen(scene, "RevivePanel", hud, ShadeColor);
    auto& reviveCard = Card(scene, revive, {900, 760});
    auto& stuck = Label(scene, "Title", reviveCard, "Your network is down", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(stuck.gameObject(), {0.5f, 1}, {0, -100}, {800, 90});
    auto& needed = Label(scene, "NeededMoneyText", reviveCard, "", MoneyFont, Orange, zt::TextAnchor::MiddleCenter, true);
    Place(needed.gameObject(), {0.5f, 0.5f}, {0, 20}, {800, 120});
    ui.RevivePanel = &revive;
    auto& reviveManager = hud.AddComponent<ReviveManager>();
    reviveManager.NeededMoneyText = &needed;
    auto& take = MakeButton(scene, "CloseRevivePanel", reviveCard, Sprites::ButtonOrange, White, "REPAIR FOR FREE",
                            [m = &reviveManager] { m->CloseRevivePanel(); });
    Place(take.gameObject(), {0.5f, 0}, {0, 120}, {520, 140});
}

void BuildBillboards(Scene& scene, GameObject& layer, UIManagementBillboard& billboard) {
    if (GameObject* plant = scene.FindIncludingHidden("Power Plant")) {
        auto& board = Box(scene, "ManagementBillboard", layer, Sprites::Billboard, Strip);
        Rect(board).sizeDelta = {300, 130};
        board.GetComponent<zt::Image>()->raycastTarget = false;  // a touch on it reaches the world
        auto& follow = board.AddComponent<UIWorldFollower>();
        follow.Target = &plant->transform();
        follow.WorldOffset = PlantBillboardOffset;
        auto& production = Label(scene, "ProductionTMP", board, "", BodyFont, Gold, zt::TextAnchor::MiddleCenter, true);
        Place(production.gameObject(), {0.5f, 1}, {0, -38}, {280, 56});
        auto& level = Label(scene, "UIUpgradeNum", board, "001", SmallFont, White);
        Place(level.gameObject(), {0.5f, 0}, {0, 34}, {280, 48});
        billboard.ProductionTMP = &production;
        billboard.UIUpgradeNum = &level;
    }
    for (int n = 1; n <= 4; ++n) {
        GameObject* sub = scene.FindIncludingHidden("Substation " + Two(n));
        if (!sub) continue;
        GameObject* anchor = sub->FindDescendant("Billboard");
        auto& board = Node(scene, "SubstationBillboard" + Two(n), layer);
        Rect(board).sizeDelta = {220, 70};
        auto& follow = board.AddComponent<UIWorldFollower>();
        follow.Target = &(anchor ? anchor : sub)->transform();
        follow.WorldOffset = SubstationBillboardOffset;
        auto& text = Label(scene, "UICurrentConsumption" + Two(n), board, "", SmallFont, White, zt::TextAnchor::MiddleCenter, true);
        Fill(text.gameObject());
        auto* holder = sub->GetComponent<UISubstationBillboard>();
        if (!holder) holder = &sub->AddComponent<UISubstationBillboard>();
        holder->UICurrentConsumption = &text;
        if (auto* station = sub->GetComponent<Substation>()) station->uiSubstationBillboard = holder;
    }
}

// The cable meters of the four regions, on the region objects of the world.
std::array<Voltammeter*, 4> BuildVoltammeters(Scene& scene) {
    std::array<Voltammeter*, 4> out{};
    for (int n = 1; n <= 4; ++n) {
        GameObject* region = scene.FindIncludingHidden("Region" + Two(n));
        if (!region) continue;
        auto& v = region->AddComponent<Voltammeter>();
        v.ID = n;
        v.maxUpgradeNum = Balance::VoltammeterTopLevel;
        const double full = Balance::RegionFullIncome[n - 1];
        for (int level = 0; level <= Balance::VoltammeterTopLevel; ++level) {
            v.FullPowerPotentialUpgrades.push_back(full * Balance::CapacityFactor[level]);
            v.UpgradeCosts.push_back(full * Balance::UpgradeCostSeconds[level]);
            v.RepairCosts.push_back(full * Balance::UpgradeCostSeconds[level] * Balance::RepairCostShare);
        }
        v.FullPotentialRepairCost = full * Balance::TopLevelRepairSeconds;
        v.substation = InWorld<Substation>(scene, "Substation " + Two(n));
        v.MyRegion = region->GetComponent<RegionVoltammeter>();
        if (v.MyRegion) v.MyRegion->Voltammeter = &v;
        out[n - 1] = &v;
    }
    return out;
}

void SetPrices(Scene& scene) {
    for (int n = 1; n <= 4; ++n) {
        auto* station = InWorld<::CarStation>(scene, "CarStation " + Two(n));
        if (!station) continue;
        station->UnlockCost = Balance::CarStationUnlockCost[n - 1];
        station->BaseCost = Balance::CarStationBaseCost(n - 1);
        station->BaseIncome = Balance::CarStationBaseIncome[n - 1];
        station->CostGrowthRate = Balance::CarStationCostGrowth;
        station->IncomeMultiplier = Balance::CarStationIncomeMultiplier;
    }
    if (auto* train = scene.FindObjectOfType<Train>(true)) {
        train->UnlockCost = Balance::TrainUnlockCost;
        train->BaseCost = Balance::TrainBaseCost;
        train->BaseIncome = Balance::TrainBaseIncome;
        train->CostGrowthRate = Balance::TrainCostGrowth;
        train->incomeMultiplier = Balance::TrainIncomeMultiplier;
    }
}

}  // namespace

void BuildHud(Scene& scene, GameObject& canvas) {
    SetPrices(scene);
    auto meters = BuildVoltammeters(scene);

    // Billboards first: every panel and screen is drawn over them.
    auto& billboardLayer = Node(scene, "Billboards", canvas);
    Fill(billboardLayer);
    auto& hud = Node(scene, "HUD", canvas);
    Fill(hud);
    auto& ui = hud.AddComponent<UIManager>();
    auto& billboard = hud.AddComponent<UIManagementBillboard>();
    hud.AddComponent<UIButtonsController>();
    hud.AddComponent<NotificationPool>();
    auto& watcher = hud.AddComponent<UIClosePanels>();
    watcher.SetEnabled(false);
    auto& labState = hud.AddComponent<Labratory>();
    labState.OfflineEarningsMoneyToBuy.assign(Balance::OfflineEarningsMoneyToBuy.begin(), Balance::OfflineEarningsMoneyToBuy.end());
    labState.TimeTravelMoneyToBuy.assign(Balance::TimeTravelMoneyToBuy.begin(), Balance::TimeTravelMoneyToBuy.end());
    labState.BaseProductionForOfflineModeEarning = Balance::BaseProductionForOfflineModeEarning;
    labState.BaseProductionForTimeTravel = Balance::BaseProductionForTimeTravel;

    BuildBillboards(scene, billboardLayer, billboard);
    BuildTopStrip(scene, hud, ui);
    auto& bars = BuildProgressBars(scene, hud);
    ui.uiProgressBars = &bars;
    if (auto* room = scene.FindObjectOfType<UIControlRoom>(true)) room->uIProgressBars = &bars;

    auto switches = BuildRegionSwitches(scene, hud);
    Refs refs{&ui, nullptr};
    BuildUpgradePanel(scene, hud, refs);
    refs.upgrade->Voltammeters = meters;
    refs.upgrade->SwitchControlls = switches;
    BuildNotificationPopUps(scene, hud, refs, billboard);
    BuildLaboratory(scene, hud, refs);
    BuildScreens(scene, hud, ui);

    if (auto* record = scene.FindObjectOfType<PlayerData>(true)) record->Voltammeters = meters;
}
