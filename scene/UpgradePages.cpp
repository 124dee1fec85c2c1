/*
 * Builds the upgrade panel's pages for production, distribution and consumption as stacks of rows
 * with purchase buttons on the right. A button's press calls a UIUpgrade method, and the button
 * and its price text are handed to the objects that use them later: UIUpgrade, UIManager, or the
 * train, stations and substations in WorldParts. Shortfall prices come from callbacks that read
 * the game's state when asked, so they follow it without rebuilding the page. Handlers and
 * callbacks outlive the build and hold raw pointers, so UIUpgrade must live as long as the
 * buttons.
 */
#include <array>
#include <functional>
#include <string>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/Voltammeter.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/Balance.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UILockAnimationEvent.h"
#include "ui/UIManager.h"
#include "ui/UIPlantBlockedRow.h"
#include "ui/UIRegionLine.h"
#include "ui/UIShortfall.h"
#include "ui/UISpriteChanger.h"
#include "ui/UIUpgrade.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;

namespace {
constexpr float RowHeight = 210;
constexpr float RowGap = 16;
constexpr float LockOpenSeconds = 0.6f;
// Where a row tells how much money its purchase still lacks: under its line of detail.
constexpr Vec2 RowShortfallAt{170, -72};

using Handler = void (UIUpgrade::*)();

// A white row of the upgrade panel: icon, title, line of detail, and room on the right for a button.
GameObject& Row(Scene& scene, const std::string& name, GameObject& page, int index, const char* icon,
                const std::string& title, const std::string& detail) {
    auto& row = Box(scene, name, page, Sprites::Panel, RowColor);
    // Rows hang from the page's top edge by their own top edge, 226 units apart: index 0 starts 16
    // below the top, index 3 starts 16 + 3 * 226 = 694 below and ends at 904.
    Place(row, {0.5f, 1}, {0, -(RowGap + index * (RowHeight + RowGap))}, {1020, RowHeight}, {0.5f, 1});
    Place(Box(scene, "Icon", row, icon, White), {0, 0.5f}, {90, 0}, {110, 110});
    auto& t = Label(scene, "Title", row, title, BodyFont, Ink, zt::TextAnchor::MiddleLeft, true);
    // Texts run from 170 to 650 across the row. The button slot begins at 1020 - 24 - 330 = 666,
    // so widening them past 496 would put them under the button.
    Place(t.gameObject(), {0, 0.5f}, {170, 34}, {480, 60}, {0, 0.5f});
    auto& d = Label(scene, "Detail", row, detail, SmallFont, Muted, zt::TextAnchor::MiddleLeft);
    Place(d.gameObject(), {0, 0.5f}, {170, -30}, {480, 50}, {0, 0.5f});
    return row;
}

UIShortfall& RowShortfall(Scene& scene, GameObject& row, zt::Button& button, std::function<double()> price) {
    return Shortfall(scene, row, button, std::move(price), {0, 0.5f}, RowShortfallAt);
}

// The pivot is the centre, so half the button's width is taken off as well: 330 / 2 + 24 = 189 to
// the left of the row's right edge leaves a margin of 24.
GameObject& RightSlot(GameObject& o) { return Place(o, {1, 0.5f}, {-BuyButtonSize.x / 2 - 24, 0}, BuyButtonSize); }

// The cable button of region n and the upgrade-and-repair button that stands in for it while the
// region burns.
void BuildCableButtons(Scene& scene, GameObject& row, UIUpgrade& upgrade, int n) {
    // This table and the three below are indexed by n - 1 and hold four entries, so n must be 1 to
    // 4. A fifth region needs a new entry in each of them.
    const std::array<Handler, 4> cables = {&UIUpgrade::Cables01, &UIUpgrade::Cables02, &UIUpgrade::Cables03,
                                           &UIUpgrade::Cables04};
    const std::array<Handler, 4> repairs = {&UIUpgrade::Repair_Cables01, &UIUpgrade::Repair_Cables02,
                                            &UIUpgrade::Repair_Cables03, &UIUpgrade::Repair_Cables04};
    // Addresses of the fields, so that the button made below can be stored into the right one by
    // number.
    const std::array<zt::Button**, 4> cableFields = {&upgrade.Region01Cables, &upgrade.Region02Cables,
                                                     &upgrade.Region03Cables, &upgrade.Region04Cables};
    const std::array<zt::Button**, 4> repairFields = {&upgrade.Region01CablesPLUSrepair, &upgrade.Region02CablesPLUSrepair,
                                                      &upgrade.Region03CablesPLUSrepair, &upgrade.Region04CablesPLUSrepair};
    const std::string nn = RegionNumber(n);
    UIUpgrade* u = &upgrade;
    // The cable button sits alone in a holder: the top level hides the holder and shows it again only
    // while the region burns.
    auto& holder = RightSlot(Node(scene, "Region" + nn + "CablesHolder", row));
    auto cable = BuyButton(scene, "Region" + nn + "Cables", "TEXT_Voltammeter" + nn + "UpgradeCost", holder, "CABLES",
                           OrangeLook, [u, f = cables[n - 1]] { (u->*f)(); });
    // The holder already has the slot's place and size, so the button only has to cover it.
    Fill(cable.button->gameObject());
    // The voltammeter is looked up on each call, so it may be assigned after the page is built. At
    // full potential the price is that of a repair; otherwise it is the next upgrade's. With three
    // costs, UpgradeNum 2 gives the third and 3 gives 0, which shows no shortfall.
    RowShortfall(scene, row, *cable.button, [u, n] {
        const Voltammeter* v = u->Voltammeters[n - 1];
        if (!v || v->UpgradeNum < 0) return 0.0;
        if (v->FullPotential) return v->FullPotentialRepairCost;
        return v->UpgradeNum < static_cast<int>(v->UpgradeCosts.size()) ? v->UpgradeCosts[v->UpgradeNum] : 0.0;
    });
    *cableFields[n - 1] = cable.button;
    upgrade.TEXT_VoltammetersUpgradeCost[n - 1] = cable.cost;
    auto repair = BuyButton(scene, "Region" + nn + "CablesPLUSrepair", "TEXT_Voltammeter" + nn + "RepairAndUpgradeCost",
                            row, "UPGRADE + REPAIR", RedLook, [u, f = repairs[n - 1]] { (u->*f)(); });
    // Takes the same slot as the cable holder, which is why it starts hidden: shown together, the
    // two would overlap.
    RightSlot(repair.button->gameObject());
    // One press pays for both, so the price is the sum of the upgrade and the repair at the same
    // step. UpgradeNum is checked against UpgradeCosts alone, so RepairCosts must have at least as
    // many entries.
    RowShortfall(scene, row, *repair.button, [u, n] {
        const Voltammeter* v = u->Voltammeters[n - 1];
        if (!v || v->UpgradeNum < 0 || v->UpgradeNum >= static_cast<int>(v->UpgradeCosts.size())) return 0.0;
        return v->UpgradeCosts[v->UpgradeNum] + v->RepairCosts[v->UpgradeNum];
    });
    repair.button->gameObject().SetActive(false);
    *repairFields[n - 1] = repair.button;
    upgrade.TEXT_VoltammetersRepairAndUpgradeCost[n - 1] = repair.cost;
    // Regions 2 to 4 show their cables once bought.
    if (n > 1) cable.button->gameObject().SetActive(false);
}

// The lock that buys region n (2 to 4), offered by the previous region's substation once it is full.
void BuildLock(Scene& scene, GameObject& row, UIUpgrade& upgrade, const WorldParts& world, int n) {
    // Region 1 has no lock, so these tables begin at region 2 and are indexed by n - 2.
    const std::array<Handler, 3> unlocks = {&UIUpgrade::Region_02_Unlock, &UIUpgrade::Region_03_Unlock,
                                            &UIUpgrade::Region_04_Unlock};
    const std::array<double, 3> prices = {Balance::Region02UnlockPrice, Balance::Region03UnlockPrice,
                                          Balance::Region04UnlockPrice};
    const std::array<zt::Button**, 3> lockFields = {&upgrade.Region02UnlockBTN, &upgrade.Region03UnlockBTN,
                                                    &upgrade.Region04UnlockBTN};
    const std::array<zt::Text**, 3> lockTexts = {&upgrade.TEXT_Region02_UNLOCK, &upgrade.TEXT_Region03_UNLOCK,
                                                 &upgrade.TEXT_Region04_UNLOCK};
    const std::string nn = RegionNumber(n);
    UIUpgrade* u = &upgrade;
    auto lock = BuyButton(scene, "Region" + nn + "UnlockBTN", "TEXT_Region" + nn + "_UNLOCK", row, "BUY REGION", GreenLook,
                          [u, f = unlocks[n - 2]] { (u->*f)(); });
    // The lock shares the slot with the cable and repair buttons of its row, both of which start
    // hidden for regions 2 to 4.
    RightSlot(lock.button->gameObject());
    // A lock not yet offered waits for the region before it, not for money, and says so.
    auto& wait = RowShortfall(scene, row, *lock.button, [u, n] {
        // The price stays 0 until the region before is full, which keeps the money text quiet
        // while WaitsFor has something else to say.
        const Substation* previous = u->SubstationOf(n - 1);
        return previous && previous->HasFullFunctionality ? u->UnlockPrice(n) : 0.0;
    });
    // Gives an empty text when there is no substation before this one or the region is already
    // bought. A missing substation of its own counts as not bought.
    wait.WaitsFor = [u, n] {
        const Substation* previous = u->SubstationOf(n - 1);
        const Substation* self = u->SubstationOf(n);
        if (!previous || (self && self->Unlocked())) return std::string();
        return UIRegionLine::WaitingFor(n, previous->Unlocked(), previous->HasFullFunctionality);
    };
    auto& lockIcon = Place(Box(scene, "Lock", lock.button->gameObject(), Sprites::IconLock, White), {0, 1}, {6, -6}, {56, 56});
    // Index n - 2 is the region before this one: the lock of region 2 goes to the substation of
    // region 1, at index 0.
    world.regions[n - 2].substation.NextSubUnlockBTN = lock.button;
    UISpriteChanger& changer = world.spriteChanger;
    auto& images = n == 2 ? changer.Region2LockImages : n == 3 ? changer.Region3LockImages : changer.Region4LockImages;
    // The images and the sprites below are listed in the same order, button picture first and lock
    // icon second. Keep the two lists in step.
    images = {lock.button->targetGraphic, lockIcon.GetComponent<zt::Image>()};
    // Shared by the three locks, and each call assigns the same pair again.
    changer.ActiveLockSprites = {GreenLook.sprite, Sprites::IconLock};
    auto& animator = lock.button->gameObject().AddComponent<zt::Animator>();
    animator.AddState("Locked");
    // Only this state is given a length, 0.6 seconds; Locked holds until "Unlock" is triggered.
    animator.AddState("Open", LockOpenSeconds);
    animator.AddTransition("Locked", "Unlock", "Open");
    animator.Play("Locked");
    auto& lockEnd = lock.button->gameObject().AddComponent<UILockAnimationEvent>();
    // The state is checked so that leaving Locked does not count as the end of the opening. The
    // captured component sits on the same object as the animator that calls it.
    animator.onStateExit = [&lockEnd](const std::string& state) {
        if (state == "Open") lockEnd.OnAnimationEnd();
    };
    *lockFields[n - 2] = lock.button;
    *lockTexts[n - 2] = lock.cost;
    // This figure is written once from Balance, while the shortfall asks UIUpgrade::UnlockPrice,
    // so the two must agree.
    lock.cost->text = AbbrevationUtility::AbbreviateNumber(prices[n - 2]);
}
}  // namespace

void BuildProductionPage(Scene& scene, GameObject& page, UIManager& ui, UIUpgrade& upgrade, const WorldParts& world) {
    // The holder covers the whole page, so the plant's row can be hidden through it without
    // touching the train's row, which is a child of the page.
    auto& holder = Node(scene, "PowerPlantUIPlaceHolder", page);
    Fill(holder);
    ui.PowerPlantUIPlaceHolder = &holder;
    auto& plantRow = Row(scene, "PowerPlantRow", holder, 0, Sprites::IconBolt, "Power plant", "More production, more income");
    auto plant = BuyButton(scene, "PowerPlantUpgradeBtn", "TEXT_PowerPlantNextCost", plantRow, "UPGRADE", OrangeLook,
                           [u = &upgrade] { u->PowerPlantUpgrade(); });
    RightSlot(plant.button->gameObject());
    // The plant is found through its instance at each call, and the price is 0 while there is
    // none.
    auto& plantWait = RowShortfall(scene, plantRow, *plant.button, [] {
        auto* p = ElectricityManagement::instance.get();
        return p ? p->NextUpgradeCost : 0;
    });
    plantWait.NeedsMoreThanPrice = true;  // as the plant's buttons do
    // Burning cables hold every upgrade of the plant back, whatever the money.
    plantWait.WaitsFor = [] {
        // One burning substation is enough to answer, and empty entries in the list are skipped.
        if (auto* control = SubstationsControl::instance.get())
            for (const Substation* s : control->Substations)
                if (s && s->OnFire) return std::string(UIRegionLine::RepairFirst);
        return std::string();
    };
    upgrade.PowerPlantUpgradeBtn = plant.button;
    upgrade.TEXT_PowerPlantNextCost = plant.cost;
    // Goes in front of the buttons already in the list rather than after them, so the order of the
    // others is kept.
    ui.PowerPlantUpgradeButtons.insert(ui.PowerPlantUpgradeButtons.begin(), plant.button);

    // In the plant's place while a full region holds it back: what opens it again.
    auto& blockedRow = Row(scene, "PowerPlantBlockedRow", page, 0, Sprites::IconBolt, "Power plant", "");
    auto& hint = Label(scene, "Hint", blockedRow, "", SmallFont, Red, zt::TextAnchor::MiddleLeft, true);
    // This row has no button, so the hint may be wider than a shortfall text: 170 + 820 = 990 of
    // the row's 1020.
    Place(hint.gameObject(), {0, 0.5f}, RowShortfallAt, {820, 40}, {0, 0.5f});
    // Uses index 0 like the plant's row, so the two lie in the same place and only one should show
    // at a time.
    blockedRow.SetActive(false);
    // The component sits on the page, not on either area it is given, so hiding one of them does
    // not switch it off.
    auto& blocked = page.AddComponent<UIPlantBlockedRow>();
    blocked.PlantArea = &holder;
    blocked.Row = &blockedRow;
    // Relies on the name "Detail" that Row gives its second text. The result is used unchecked, so
    // renaming it there means changing it here and in BuildDistributionPage.
    blocked.LineText = blockedRow.transform().Find("Detail")->gameObject().GetComponent<zt::Text>();
    blocked.HintText = &hint;

    auto& trainRow = Row(scene, "TrainRow", page, 1, Sprites::IconTrain, "Electric train", "Links the regions you own");
    auto train = BuyButton(scene, "TrainUpgradeBtn", "TEXT_TrainNextCost", trainRow, "BUY", GreenLook,
                           [u = &upgrade] { u->TrainUpgrade(); });
    RightSlot(train.button->gameObject());
    // The same button buys the train and later upgrades it, so the price changes from UnlockCost
    // to NextUpgradeCost once it is unlocked.
    RowShortfall(scene, trainRow, *train.button, [] {
        auto* t = Train::instance.get();
        return !t ? 0 : t->Unlocked() ? t->NextUpgradeCost : t->UnlockCost;
    });
    upgrade.TEXT_TrainNextCost = train.cost;
    // The price text goes to UIUpgrade, but the button goes to the train itself.
    world.train.UpgradeBtn = train.button;
}

void BuildDistributionPage(Scene& scene, GameObject& page, UIUpgrade& upgrade, const WorldParts& world) {
    // Regions count from 1 while rows and tables count from 0, hence n - 1. The tables hold four
    // entries, so Balance::Regions must not exceed 4.
    for (int n = 1; n <= Balance::Regions; ++n) {
        auto& row = Row(scene, "Region" + RegionNumber(n) + "Row", page, n - 1, Sprites::IconHouse, "Region " + std::to_string(n),
                        n == 1 ? UIRegionLine::CablesLeft : UIRegionLine::ToBuy);
        auto& line = row.AddComponent<UIRegionLine>();
        line.LineText = row.transform().Find("Detail")->gameObject().GetComponent<zt::Text>();
        // Captures n by value, since the loop variable is gone by the time the line asks for its
        // voltammeter.
        line.Cables = [u = &upgrade, n] { return u->Voltammeters[n - 1]; };
        BuildCableButtons(scene, row, upgrade, n);
        // Comes after the cable buttons, and only for regions that have to be bought.
        if (n > 1) BuildLock(scene, row, upgrade, world, n);
    }
}

void BuildConsumptionPage(Scene& scene, GameObject& page, UIUpgrade& upgrade, const WorldParts& world) {
    // Handlers and price texts are paired by position: entry n - 1 of both belongs to the station
    // of region n.
    const std::array<Handler, 4> handlers = {&UIUpgrade::CarStation_01_Upgrade, &UIUpgrade::CarStation_02_Upgrade,
                                             &UIUpgrade::CarStation_03_Upgrade, &UIUpgrade::CarStation_04_Upgrade};
    const std::array<zt::Text**, 4> texts = {&upgrade.TEXT_CarStation01, &upgrade.TEXT_CarStation02,
                                             &upgrade.TEXT_CarStation03, &upgrade.TEXT_CarStation04};
    UIUpgrade* u = &upgrade;
    for (int n = 1; n <= Balance::Regions; ++n) {
        const std::string nn = RegionNumber(n);
        auto& row = Row(scene, "CarStation" + nn + "Row", page, n - 1, Sprites::IconCar, "Car charging, region " + std::to_string(n),
                        "Charges cars for a fee");
        auto buy = BuyButton(scene, "CarStation" + nn + "UpgradeBtn", "TEXT_CarStation" + nn, row, "BUY", GreenLook,
                             [u, f = handlers[n - 1]] { (u->*f)(); });
        RightSlot(buy.button->gameObject());
        // Before the station is owned the price is its UnlockCost, afterwards its NextUpgradeCost,
        // and 0 if the region has no station.
        RowShortfall(scene, row, *buy.button, [u, n] {
            const ::CarStation* s = u->CarStationOf(n);
            return !s ? 0 : s->Unlocked() ? s->NextUpgradeCost : s->UnlockCost;
        });
        *texts[n - 1] = buy.cost;
        // The row shows once the region is bought.
        row.SetActive(false);
        const RegionParts& region = world.regions[n - 1];
        region.carStation.UpgradeBtn = buy.button;
        // The substation gets the whole row, not just the button, so icon, texts and button appear
        // together.
        region.substation.CarStationUIButton = &row;
    }
}
