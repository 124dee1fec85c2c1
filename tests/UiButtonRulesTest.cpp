/*
 * Checks that the buttons which spend money follow the bank's total as it moves around their
 * prices. A table of rules pairs a starting state and a price with the buttons that depend on
 * them, and one parameterized test runs every rule; the single tests cover states where a button
 * must be left alone, stay off or refuse a purchase. The game is reached through static instance
 * pointers, so each test makes a Harness and calls StartPlant before touching them. Money() then
 * sets a total and announces it, and the buttons are read straight afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "core/Labratory.h"
#include "core/UILabratory.h"
#include "economy/ElectricityManagement.h"
#include "hazards/Voltammeter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "tests/UiGame.h"
#include "ui/UIButtonsController.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {

// Regions count from 1 and the vector from 0, so Meter(3) is Voltammeters[2]; a region of 0 would
// index outside it.
Voltammeter& Meter(int region) { return *UIUpgrade::instance->Voltammeters[region - 1]; }
// Both tables are read at the same level, so each needs an entry at UpgradeNum.
double Both(const Voltammeter& v) { return v.UpgradeCosts[v.UpgradeNum] + v.RepairCosts[v.UpgradeNum]; }

void UnlockRegion2() {
    Money(UIUpgrade::instance->Region02UnlockPrice);
    UIUpgrade::instance->Region_02_Unlock();
}

// Region 1 fills at the plant's tenth level, which offers region 2.
void FillRegion1() {
    // The money comes first because the loop ends only on the level: an upgrade refused for lack
    // of money would leave it running forever.
    Money(1e12);
    while (ElectricityManagement::instance->CurrentUpgradeLevel < 10) ElectricityManagement::instance->Upgrade();
}

// Passing false buys the upgrades without repairs. As in FillRegion1, the loop relies on the money
// lasting until FullPotential is set.
void RaiseToTopLevel(Voltammeter& v) {
    Money(1e12);
    while (!v.FullPotential) v.Upgrade(false);
}

// One rule of the button controller: the state it needs, the price it compares, the buttons it sets, and
// whether the money must reach the price (at least) or pass it (strictly more).
struct Rule {
    // Also becomes the test's name once other characters are replaced, so two rules must still
    // differ after that.
    std::string name;
    std::function<void()> setup;
    // A function rather than a number, because the table is built before any test has started a
    // game, and because setup can change which price applies.
    std::function<double()> price;
    std::vector<std::string> buttons;
    // Decides the case of money equal to the price: true keeps the buttons off there. Of these
    // rules only the power plant sets it.
    bool strictlyMore;
};

std::vector<Rule> Rules() {
    // Looks the station up at each call, not while the table is built. The rules capture this
    // lambda by copy since they outlive the function.
    auto carStation = [] { return UIUpgrade::instance->CarStation01; };
    return {
        {"car station to unlock", [] {}, [=] { return carStation()->UnlockCost; },
         {"CarStation01UpgradeBtn", "CarStation01UpgradeBtn_Notif"}, false},
        {"car station to upgrade",
         [=] {
             // The first Upgrade() of a locked station is its unlock, paid at UnlockCost; from
             // then on the rule compares NextUpgradeCost.
             Money(carStation()->UnlockCost);
             carStation()->Upgrade();
         },
         [=] { return carStation()->NextUpgradeCost; }, {"CarStation01UpgradeBtn", "CarStation01UpgradeBtn_Notif"}, false},
        {"train to unlock", [] {}, [] { return Train::instance->UnlockCost; }, {"TrainUpgradeBtn", "TrainUpgradeBtn_Notif"},
         false},
        {"train to upgrade",
         [] {
             Money(Train::instance->UnlockCost);
             Train::instance->Upgrade();
         },
         [] { return Train::instance->NextUpgradeCost; }, {"TrainUpgradeBtn", "TrainUpgradeBtn_Notif"}, false},
        {"power plant", [] {}, [] { return ElectricityManagement::instance->NextUpgradeCost; },
         {"PowerPlantUpgradeBtn", "PowerPlantUpgradeBtn_Notif"}, true},
        {"region 1 cables", [] {}, [] { return Meter(1).UpgradeCosts[Meter(1).UpgradeNum]; }, {"Region01Cables"}, false},
        {"region 1 upgrade and repair", [] {}, [] { return Both(Meter(1)); },
         {"Region01CablesPLUSrepair", "Region01CablesPLUSrepair_Notif"}, false},
        {"region 2 cables", UnlockRegion2, [] { return Meter(2).UpgradeCosts[Meter(2).UpgradeNum]; }, {"Region02Cables"},
         false},
        {"region 2 upgrade and repair", UnlockRegion2, [] { return Both(Meter(2)); },
         {"Region02CablesPLUSrepair", "Region02CablesPLUSrepair_Notif"}, false},
        {"region 1 repair at the top level", [] { RaiseToTopLevel(Meter(1)); },
         [] { return Meter(1).FullPotentialRepairCost; }, {"Region01Cables", "Region01CablesPLUSrepair_Notif"}, false},
        {"region 2 repair at the top level",
         [] {
             UnlockRegion2();
             RaiseToTopLevel(Meter(2));
         },
         [] { return Meter(2).FullPotentialRepairCost; }, {"Region02Cables", "Region02CablesPLUSrepair_Notif"}, false},
        {"region 2 lock once offered", FillRegion1, [] { return UIUpgrade::instance->Region02UnlockPrice; },
         {"Region02UnlockBTN"}, false},
        {"offline earnings", [] { UIButtonsController::instance->SubscribeOfflineMode(); },
         [] {
             auto& lab = *Labratory::instance;
             return lab.OfflineEarningsMoneyToBuy[lab.CurrentOfflineModeEarningLevel];
         },
         {"BTN_OfflineModeEarnings"}, false},
        {"time jump",
         [] {
             // Marks the game as a later one, as LoadLaterGame does, before the time jump rule is
             // subscribed.
             zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);
             UIButtonsController::instance->SubscribeTimeTravel();
         },
         [] {
             auto& lab = *Labratory::instance;
             return lab.TimeTravelMoneyToBuy[lab.CurrentTimeTravelLevel];
         },
         {"BTN_TimeTravel"}, false},
    };
}

// Has no setup of its own: the test body makes the Harness, and rule.setup() has to run after
// StartPlant.
class UiButtonRule : public testing::TestWithParam<Rule> {};

}  // namespace

TEST_P(UiButtonRule, FollowsTheMoneyAtThePriceAndOneUnitAround) {
    const Rule& rule = GetParam();
    Harness h;
    StartPlant(h);
    rule.setup();
    const double price = rule.price();
    // Keeps price - 1 above zero, so the step just below the price differs from the step with no
    // money.
    ASSERT_GT(price, 1);
    struct Step {
        double money;
        bool expected;
    };
    // With a price of 100 the totals are 100, 99, 101 and 0. An "at least" rule expects on, off,
    // on, off, so the button has to change at every step; a strict rule expects off, off, on, off.
    for (Step step : {Step{price, !rule.strictlyMore}, Step{price - 1, false}, Step{price + 1, true}, Step{0, false}}) {
        Money(step.money);
        for (const auto& name : rule.buttons) {
            // On() is false for a missing button too, so without this check a misspelt name would
            // pass wherever off is expected.
            ASSERT_TRUE(h.button(name)) << name;
            EXPECT_EQ(On(h, name), step.expected) << rule.name << ": " << name << " with " << step.money;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPurchase, UiButtonRule, testing::ValuesIn(Rules()),
                         [](const testing::TestParamInfo<Rule>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so
                             // "region 1 cables" becomes "region_1_cables". The cast matters
                             // because isalnum is undefined for negative char values.
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(UiButtonRules, ALockedOrUnlevelledVoltammeterIsLeftAlone) {
    Harness h;
    StartPlant(h);
    zt::Button* region3 = h.button("Region03Cables");
    zt::Button* region3Repair = h.button("Region03CablesPLUSrepair_Notif");
    // Both starting states are needed: a rule that wrongly applied would switch an enabled button
    // off at 0, or a disabled one on at 1e15.
    for (bool sentinel : {true, false}) {
        region3->SetInteractable(sentinel);
        region3Repair->SetInteractable(sentinel);
        for (double money : {0.0, 1e15}) {
            Money(money);
            EXPECT_EQ(region3->interactable(), sentinel);
            EXPECT_EQ(region3Repair->interactable(), sentinel);
        }
    }
    // Unlocked, but with no level yet.
    Meter(3).Unlocked = true;
    // Starts enabled because a rule that compared prices would switch it off with no money.
    region3->SetInteractable(true);
    Money(0);
    EXPECT_TRUE(region3->interactable());
}

TEST(UiButtonRules, WhileTheCablesBurnThePowerPlantButtonsKeepTheirStateUntilTheMoneyFalls) {
    Harness h;
    StartPlant(h);
    auto& ui = *UIManager::instance;
    const double cost = ElectricityManagement::instance->NextUpgradeCost;
    ui.DisableUpgradeButtons();
    // Ten times the cost would enable these buttons if the upgrades had not been disabled just
    // before.
    Money(cost * 10);
    EXPECT_FALSE(On(h, "PowerPlantUpgradeBtn"));
    EXPECT_FALSE(On(h, "PowerPlantUpgradeBtn_Notif"));
    ui.PowerPlantUpgradeButtons[0]->SetInteractable(true);  // whatever state the gate left
    Money(cost * 20);
    EXPECT_TRUE(On(h, "PowerPlantUpgradeBtn"));
    // The plant's rule is strict, so exactly the cost is too little and switches the button off
    // even while upgrades are disabled.
    Money(cost);
    EXPECT_FALSE(On(h, "PowerPlantUpgradeBtn"));
}

// The top level has no next upgrade, and the plant's upgrade refuses it: the buttons stay off.
TEST(UiButtonRules, ThePowerPlantAtItsTopLevelOffersNothing) {
    Harness h;
    StartPlant(h);
    // Written directly instead of bought. The large total that follows rules out lack of money as
    // the reason the buttons are off.
    ElectricityManagement::instance->CurrentUpgradeLevel = ElectricityManagement::MaxLevel;
    Money(1e15);
    EXPECT_FALSE(On(h, "PowerPlantUpgradeBtn"));
    EXPECT_FALSE(On(h, "PowerPlantUpgradeBtn_Notif"));
}

TEST(UiButtonRules, InventionRulesNeverReadPastTheirTables) {
    Harness h;
    StartPlant(h);
    zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    auto& controller = *UIButtonsController::instance;
    controller.SubscribeOfflineMode();
    controller.SubscribeTimeTravel();
    auto& lab = *Labratory::instance;
    // An index equal to the size is the first one past the end, the level reached when every entry
    // has been bought.
    lab.CurrentOfflineModeEarningLevel = static_cast<int>(lab.OfflineEarningsMoneyToBuy.size());
    lab.CurrentTimeTravelLevel = static_cast<int>(lab.TimeTravelMoneyToBuy.size());
    auto* offline = h.button("BTN_OfflineModeEarnings");
    auto* jump = h.button("BTN_TimeTravel");
    // Enabled by hand so that Money(0) would reveal a rule that still compared some price: it
    // would switch the button off.
    offline->SetInteractable(true);
    jump->SetInteractable(true);
    Money(0);
    EXPECT_TRUE(offline->interactable());
    EXPECT_TRUE(jump->interactable());
}

TEST(UiButtonRules, ALockedCarStationFollowsItsUnlockPriceThenItsUpgradePriceFromTheNextPayment) {
    Harness h;
    StartPlant(h);
    ::CarStation& station = *UIUpgrade::instance->CarStation01;
    Money(station.UnlockCost);
    EXPECT_TRUE(On(h, "CarStation01UpgradeBtn"));
    station.Upgrade();  // the unlock looks at the money again once the station is open
    ASSERT_TRUE(station.Unlocked());
    // One unit short of the new price must turn the button off, which shows that the rule has
    // moved on from UnlockCost.
    Money(station.NextUpgradeCost - 1);
    EXPECT_FALSE(On(h, "CarStation01UpgradeBtn"));
    Money(station.NextUpgradeCost);
    EXPECT_TRUE(On(h, "CarStation01UpgradeBtn"));
}

// However quickly the player taps, a purchase is paid once for each time the money covers it.
TEST(UiButtonRules, RepeatedTapsInOneFrameBuyOnlyWhatTheMoneyCovers) {
    Harness h;
    StartPlant(h);
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    ASSERT_TRUE(h.press("ConsumptionTabButton"));
    ::CarStation& station = *UIUpgrade::instance->CarStation01;
    // With an unlock cost of 1000 the total is 1500: the first tap leaves 500 and the second must
    // be refused. No frame runs between the taps, so the refusal cannot wait for a later update.
    Money(station.UnlockCost * 1.5);
    EXPECT_TRUE(h.press("CarStation01UpgradeBtn"));
    EXPECT_FALSE(h.press("CarStation01UpgradeBtn"));
    EXPECT_EQ(station.CurrentUpgradeLevel, 1);
    EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), station.UnlockCost * 0.5);
}

TEST(UiButtonRules, ALockNotYetOfferedOrAlreadyOpenedIsLeftAlone) {
    Harness h;
    StartPlant(h);
    FillRegion1();
    Money(1e15);
    EXPECT_TRUE(On(h, "Region02UnlockBTN"));
    EXPECT_FALSE(On(h, "Region03UnlockBTN"));  // region 2 is not full
    UIUpgrade::instance->Region_02_Unlock();
    // Fills the bank again after the unlock was paid, so the locks stay off because of their
    // state, not the money.
    Money(1e15);
    EXPECT_FALSE(On(h, "Region02UnlockBTN"));
    EXPECT_FALSE(On(h, "Region03UnlockBTN"));
}

// The repair table is filled apart from the upgrade table, so a level with no repair price must refuse
// every purchase that includes a repair instead of reading past the table.
TEST(UiButtonRules, ALevelWithoutARepairPriceSellsOnlyTheUpgrade) {
    Harness h;
    StartPlant(h);
    Voltammeter& v = Meter(1);
    ASSERT_TRUE(v.Unlocked);
    ASSERT_EQ(v.UpgradeNum, 0);
    v.RepairCosts.clear();
    // clear() alone keeps the old storage, where a read past the end could still find the former
    // prices; this asks for it to be released.
    v.RepairCosts.shrink_to_fit();
    Money(1e15);
    // This call and Upgrade(true) both include a repair. The level and the total checked below
    // show that neither sold anything.
    UIUpgrade::instance->Repair_Cables01();
    v.Upgrade(true);
    EXPECT_FALSE(v.HasEnoughMoney());
    EXPECT_EQ(v.UpgradeNum, 0);
    EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), 1e15);
    // The panel must also cope with the empty repair table, before the plain upgrade proves that
    // the missing price blocks repairs only.
    v.UpdateUpgradePanel();
    v.Upgrade(false);
    EXPECT_EQ(v.UpgradeNum, 1);
}
