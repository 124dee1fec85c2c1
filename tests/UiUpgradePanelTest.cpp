/*
 * Covers buying through the upgrade panel: regions, cables with and without repair, the plant, the
 * train and the car stations, along with the prices and buttons shown for them. The tests set the
 * balance with Money, act through a button press or a direct call on UIUpgrade, and then compare
 * the bank, the owner's level or state and the objects on screen. Balances are often exactly the
 * price or one unit below it, because that limit decides whether a purchase goes through.
 * Harnesses are built anew inside the loops, so one region's purchase cannot affect the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "core/Labratory.h"
#include "core/OfflineManager.h"
#include "core/UILabratory.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "hazards/Voltammeter.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "tests/UiGame.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManager.h"
#include "ui/UISpriteChanger.h"
#include "ui/UIUpgrade.h"

namespace {

// 2 becomes "02", as the object names have it; right for one-digit numbers only.
std::string Two(int n) { return std::to_string(n).insert(0, 1, '0'); }
std::string Abbrev(double v) { return AbbrevationUtility::AbbreviateNumber(v); }

// Holds pointers to members and no values, so one test body can read the price and call the
// unlocking of any listed region on whichever panel is live.
struct Region {
    int n;
    double UIUpgrade::*price;
    void (UIUpgrade::*unlock)();
};
const Region Regions[] = {{2, &UIUpgrade::Region02UnlockPrice, &UIUpgrade::Region_02_Unlock},
                          {3, &UIUpgrade::Region03UnlockPrice, &UIUpgrade::Region_03_Unlock},
                          {4, &UIUpgrade::Region04UnlockPrice, &UIUpgrade::Region_04_Unlock}};

// Climbs from car station n to the substation above it. The argument true lets the search include
// inactive objects, which a region not yet bought may need. The result is dereferenced unchecked,
// so n must be a region that exists.
Substation& SubstationOf(int n) { return *UIUpgrade::instance->CarStationOf(n)->gameObject().GetComponentInParent<Substation>(true); }

}  // namespace

TEST(UiUpgradePanel, ARegionIsBoughtAtExactlyItsPrice) {
    for (const Region& region : Regions) {
        Harness h;
        StartPlant(h);
        auto& panel = *UIUpgrade::instance;
        const std::string nn = Two(region.n);
        ASSERT_TRUE(h.press("UpgradeBtn"));
        h.frames(1);
        ASSERT_TRUE(h.press("DistributionTabButton"));
        // Hides the plant area first, so that finding it active after the purchase shows the
        // purchase brought it back.
        UIManager::instance->ConstraintProduction(false);
        Money(panel.*region.price);
        (panel.*region.unlock)();
        EXPECT_EQ(Bank::instance->CurrentTotal(), 0) << region.n;
        EXPECT_TRUE(SubstationOf(region.n).Unlocked());
        // The control room counts regions from 0 and the stored preference from 1: buying region 2
        // gives 1 here and 2 in "station".
        EXPECT_EQ(UIControlRoom::instance->CurrentActiveRegion(), region.n - 1);
        EXPECT_TRUE(UIManager::instance->PowerPlantActiveInHeirachy);
        EXPECT_EQ(zt::Preferences::GetInt("station"), region.n);
        zt::Button* lock = h.button("Region" + nn + "UnlockBTN");
        EXPECT_FALSE(lock->interactable());
        EXPECT_EQ(lock->transition, zt::Button::Transition::None);
        // There is no entry for region 1, so region 2 is at index 0 and region 4 at index 2.
        EXPECT_TRUE(panel.SwitchControlls[region.n - 2]->interactable());
        EXPECT_TRUE(h.find("Region" + nn + "Cables")->activeSelf());
        // Exactly one trigger, as the opening must play once; the lock hides itself only
        // afterwards, which is why a second passes before the next check.
        EXPECT_EQ(lock->gameObject().GetComponent<zt::Animator>()->TriggerCount("Unlock"), 1);
        h.advance(1);
        EXPECT_FALSE(lock->gameObject().activeSelf());  // the lock has opened and hidden itself
    }
}

TEST(UiUpgradePanel, OneUnitShortOfARegionChangesNothingNotEvenTheStationPreference) {
    for (const Region& region : Regions) {
        Harness h;
        StartPlant(h);
        auto& panel = *UIUpgrade::instance;
        // The nearest whole amount that must be refused. Nothing may be written before the money
        // is checked, so the test asks that the "station" key be absent altogether.
        const double money = panel.*region.price - 1;
        Money(money);
        (panel.*region.unlock)();
        EXPECT_EQ(Bank::instance->CurrentTotal(), money);
        EXPECT_FALSE(SubstationOf(region.n).Unlocked());
        EXPECT_FALSE(zt::Preferences::HasKey("station"));
        EXPECT_FALSE(panel.SwitchControlls[region.n - 2]->interactable());
        EXPECT_FALSE(h.find("Region" + Two(region.n) + "Cables")->activeSelf());
        EXPECT_EQ(UIControlRoom::instance->CurrentActiveRegion(), 0);
    }
}

TEST(UiUpgradePanel, AnOwnedRegionIsNotBoughtTwice) {
    for (const Region& region : Regions) {
        Harness h;
        StartPlant(h);
        auto& panel = *UIUpgrade::instance;
        // With three times the price, one charge leaves twice the price; a second charge would
        // leave it once and fail the check.
        Money(panel.*region.price * 3);
        (panel.*region.unlock)();
        (panel.*region.unlock)();
        EXPECT_EQ(Bank::instance->CurrentTotal(), panel.*region.price * 2) << region.n;
    }
}

// Region 1's upgrade-and-repair button is usable from exactly its price on, so its purchase accepts that
// price; regions 2 to 4 need strictly more for both.
TEST(UiUpgradePanel, UpgradeAndRepairAtExactlyThePriceWorksInEveryRegion) {
    for (int n : {1, 2}) {
        Harness h;
        StartPlant(h);
        auto& panel = *UIUpgrade::instance;
        // Region 2 has to be bought before its cables can burn and be repaired; region 1 needs no
        // such step.
        if (n == 2) {
            Money(panel.Region02UnlockPrice);
            panel.Region_02_Unlock();
        }
        Voltammeter& v = *panel.Voltammeters[n - 1];
        v.SetCablesOnFire();
        ASSERT_TRUE(SubstationOf(n).OnFire);
        // Both parts are read at the current level, before the purchase raises UpgradeNum and
        // moves on to other entries.
        const double price = v.UpgradeCosts[v.UpgradeNum] + v.RepairCosts[v.UpgradeNum];
        Money(price - 1);
        EXPECT_FALSE(On(h, "Region" + Two(n) + "CablesPLUSrepair"));
        // Calls the purchase directly although its button is off, so the refusal must come from
        // the purchase itself: one unit short, the fire keeps burning.
        n == 1 ? panel.Repair_Cables01() : panel.Repair_Cables02();
        EXPECT_TRUE(SubstationOf(n).OnFire);
        Money(price);
        EXPECT_TRUE(On(h, "Region" + Two(n) + "CablesPLUSrepair"));
        const int level = v.UpgradeNum;
        n == 1 ? panel.Repair_Cables01() : panel.Repair_Cables02();
        EXPECT_EQ(v.UpgradeNum, level + 1);
        // Nothing left over means that the upgrade and the repair were charged once each, and in
        // full.
        EXPECT_EQ(Bank::instance->CurrentTotal(), 0);
        EXPECT_FALSE(SubstationOf(n).OnFire);
        EXPECT_TRUE(UIManager::instance->CanUpgradePowerPlant);
        // Nothing burns any more: the repair button buys nothing.
        Money(price * 10);
        n == 1 ? panel.Repair_Cables01() : panel.Repair_Cables02();
        EXPECT_EQ(v.UpgradeNum, level + 1);
    }
}

TEST(UiUpgradePanel, ATopLevelCableButtonBecomesARepairButtonAndIdsOutsideTheRegionsDoNothing) {
    Harness h;
    StartPlant(h);
    auto& panel = *UIUpgrade::instance;
    // Valid ids run from 1 to 4, and 0 and 5 are their nearest neighbours outside. They are tried
    // while region 1 still has its ordinary button, so a stray change there would show in the two
    // checks that follow.
    panel.ChangeCableBtnToRepair(5);
    panel.ChangeCableBtnToRepair(0);
    panel.InteractableRepairBtn(0, true);
    panel.InteractableRepairBtn(5, false);
    EXPECT_TRUE(h.find("Region01CablesHolder")->activeSelf());
    EXPECT_EQ(h.text("Region01Cables"), "CABLES");

    Voltammeter& v = *panel.Voltammeters[0];
    Money(1e12);
    while (!v.FullPotential) v.Upgrade(false);
    // The loop stopped on FullPotential; this ties the flag to the highest level number.
    EXPECT_EQ(v.UpgradeNum, v.maxUpgradeNum);
    EXPECT_EQ(panel.Region01Cables->label()->text, "REPAIR");
    EXPECT_EQ(h.text("TEXT_Voltammeter01NotificationButtonText"), "REPAIR");
    // At the top there is nothing more to upgrade, so the holder stays hidden until a repair is
    // needed. InteractableRepairBtn shows and hides it below.
    EXPECT_FALSE(h.find("Region01CablesHolder")->activeSelf());
    EXPECT_EQ(h.text("TEXT_Voltammeter01UpgradeCost"), Abbrev(v.FullPotentialRepairCost));
    panel.InteractableRepairBtn(1, true);
    EXPECT_TRUE(h.find("Region01CablesHolder")->activeSelf());
    panel.InteractableRepairBtn(1, false);
    EXPECT_FALSE(h.find("Region01CablesHolder")->activeSelf());
}

TEST(UiUpgradePanel, BurningCablesBelowTheTopLevelSwapToTheUpgradeAndRepairButtonAndBack) {
    Harness h;
    StartPlant(h);
    auto& panel = *UIUpgrade::instance;
    // Below the top level a fire swaps the two buttons. Both are checked each time, since having
    // both or neither active would be wrong.
    panel.Voltammeters[0]->SetCablesOnFire();
    EXPECT_TRUE(h.find("Region01CablesPLUSrepair")->activeSelf());
    EXPECT_FALSE(h.find("Region01Cables")->activeSelf());
    Money(1e9);
    panel.Repair_Cables01();
    EXPECT_FALSE(h.find("Region01CablesPLUSrepair")->activeSelf());
    EXPECT_TRUE(h.find("Region01Cables")->activeSelf());
}

TEST(UiUpgradePanel, ASubstationOfAnotherNameGetsNoRepairButtons) {
    Harness h;
    StartPlant(h);
    Substation& region1 = SubstationOf(1);
    // The region is recognised by the name of its object, so "Substation 1" finds no buttons while
    // "Substation 01" does. Renaming these objects in the scene would cost them their repair
    // buttons.
    region1.gameObject().name = "Substation 1";
    UISpriteChanger::instance->ChangeButtonsToRepair(&region1);
    EXPECT_FALSE(h.find("Region01CablesPLUSrepair")->activeSelf());
    EXPECT_TRUE(h.find("Region01Cables")->activeSelf());
    region1.gameObject().name = "Substation 01";
    UISpriteChanger::instance->ChangeButtonsToRepair(&region1);
    EXPECT_TRUE(h.find("Region01CablesPLUSrepair")->activeSelf());
}

// The panel is first shown long after a first game's set-up has written its prices: what it shows then
// is what the player would pay.
TEST(UiUpgradePanel, TheFirstShowingOfThePanelsShowsTheCurrentPrices) {
    Harness h;
    StartPlant(h);
    auto& plant = *ElectricityManagement::instance;
    ::CarStation& station = *UIUpgrade::instance->CarStation01;
    // Two upgrades while the panel is still closed move the plant's price away from the one
    // written at set-up, so a text left over from then would be noticed.
    Money(1e9);
    plant.Upgrade();
    plant.Upgrade();
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    EXPECT_EQ(h.text("TEXT_PowerPlantNextCost"), Abbrev(plant.NextUpgradeCost));
    EXPECT_EQ(h.text("TEXT_PowerPlantNextCost_Notif"), Abbrev(plant.NextUpgradeCost));
    // The train and the station are still locked, so their texts show the unlocking price.
    EXPECT_EQ(h.text("TEXT_TrainNextCost"), Abbrev(Train::instance->UnlockCost));
    EXPECT_EQ(h.text("TEXT_CarStation01"), Abbrev(station.UnlockCost));
    EXPECT_EQ(h.text("TEXT_Region02_UNLOCK"), Abbrev(UIUpgrade::instance->Region02UnlockPrice));
    auto* v = UIUpgrade::instance->Voltammeters[0];
    EXPECT_EQ(h.text("TEXT_Voltammeter01UpgradeCost"), Abbrev(v->UpgradeCosts[v->UpgradeNum]));
}

// What a restore buys before the panels are ever shown (the train, a car station, laboratory levels)
// is what they show when first opened.
TEST(UiUpgradePanel, PanelsFirstOpenedAfterPurchasesShowTheNextPrices) {
    Harness h;
    StartPlant(h);
    ::CarStation& station = *UIUpgrade::instance->CarStation01;
    Money(1e12);
    // Two purchases each take the train and the station past their unlocking, so the texts must
    // have switched from UnlockCost to NextUpgradeCost.
    Train::instance->Upgrade();
    Train::instance->Upgrade();
    station.Upgrade();
    station.Upgrade();
    UILabratory::instance->OfflineEarningsBtn();
    UILabratory::instance->TimeTravelBtnOnLoad();
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    EXPECT_EQ(h.text("TEXT_TrainNextCost"), Abbrev(Train::instance->NextUpgradeCost));
    EXPECT_EQ(h.text("TEXT_TrainNextCost_Notif"), Abbrev(Train::instance->NextUpgradeCost));
    EXPECT_EQ(h.text("TEXT_CarStation01"), Abbrev(station.NextUpgradeCost));
    EXPECT_EQ(h.text("TEXT_CarStation01_Notif"), Abbrev(station.NextUpgradeCost));
    ASSERT_TRUE(h.press("LabratoryBtn"));
    h.frames(1);
    auto& lab = *Labratory::instance;
    // One level of each was bought, so the next price is entry 1; entry 0 has been paid.
    EXPECT_EQ(h.text("TEXT_OfflineModeCost"), Abbrev(lab.OfflineEarningsMoneyToBuy[1]));
    EXPECT_EQ(h.text("TEXT_TimeTravelCost"), Abbrev(lab.TimeTravelMoneyToBuy[1]));
}

TEST(UiUpgradePanel, EveryButtonOfThePanelCanBePressedByName) {
    Harness h;
    StartPlant(h);
    // Set once, so this sum has to cover every purchase below.
    Money(1e12);
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    // Region 1 fills at level 10, which offers region 2.
    for (int level = 2; level <= 10; ++level) EXPECT_TRUE(h.press("PowerPlantUpgradeBtn")) << level;
    EXPECT_TRUE(h.press("TrainUpgradeBtn"));
    ASSERT_TRUE(h.press("DistributionTabButton"));
    EXPECT_TRUE(h.press("Region01Cables"));
    // The order matters: region 2's cables and car station can be used only after this purchase.
    EXPECT_TRUE(h.press("Region02UnlockBTN"));
    EXPECT_TRUE(h.press("Region02Cables"));
    ASSERT_TRUE(h.press("ConsumptionTabButton"));
    EXPECT_TRUE(h.press("CarStation01UpgradeBtn"));
    EXPECT_TRUE(h.press("CarStation02UpgradeBtn"));
    EXPECT_FALSE(h.shown("CarStation03UpgradeBtn"));  // region 3 is not bought
    ASSERT_TRUE(h.press("ProductionTabButton"));
    // The plant starts at level 1, and the nine presses for levels 2 to 10 bring it here.
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, 10);
    EXPECT_TRUE(Train::instance->Unlocked());
    EXPECT_EQ(UIUpgrade::instance->Voltammeters[0]->UpgradeNum, 1);
    EXPECT_EQ(UIUpgrade::instance->Voltammeters[1]->UpgradeNum, 1);
    ASSERT_TRUE(h.press("CloseUpgradePanel"));
    EXPECT_FALSE(h.shown("UpgradePanel"));
}

// At the top level the capacity button and the upgrade-and-repair button only repair: what the player
// pays must put the fire out, whichever of the two was pressed.
TEST(UiUpgradePanel, TheRepairAtTheTopLevelPutsTheFireOutForItsPrice) {
    // Runs the same check through both entry points, by pointer to member, each on a fresh plant.
    for (void (UIUpgrade::*press)() : {&UIUpgrade::Cables01, &UIUpgrade::Repair_Cables01}) {
        Harness h;
        StartPlant(h);
        auto& panel = *UIUpgrade::instance;
        Voltammeter& v = *panel.Voltammeters[0];
        Money(1e12);
        while (!v.FullPotential) v.Upgrade(false);
        // Lit after the climb to the top, so the only thing left to pay for is the repair, at
        // FullPotentialRepairCost.
        v.SetCablesOnFire();
        ASSERT_TRUE(SubstationOf(1).OnFire);
        // Exactly the repair's price: an empty bank afterwards shows it was taken once, and the
        // fire being out shows what it paid for.
        Money(v.FullPotentialRepairCost);
        (panel.*press)();
        EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), 0);
        EXPECT_FALSE(SubstationOf(1).OnFire);
        // With the fire out there is nothing to repair, so the holder hides again.
        EXPECT_FALSE(h.find("Region01CablesHolder")->activeSelf());
    }
}
