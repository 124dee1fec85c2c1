/*
 * Drives a simulated game to check when a region's cables catch fire, what the fire switches off,
 * and how a repair or a revive offer brings the region back. A dial's load is its base watts plus
 * a temporary boost; past the fire mark the region burns, its income drops to zero, its houses go
 * dark and its cables change material. The helpers reach the game through global instances, so a
 * harness with a started plant must exist before they are called. Prices are read from the game at
 * the moment they are needed, and the bank is set to match just before a purchase. The closing
 * test raises every region to full load without boost and checks each capacity level against a
 * limit stricter than the fire mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boost/CarStation.h"
#include "boost/PowerBoostManager.h"
#include "boost/TrainStation.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/Distribution.h"
#include "economy/House.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/Cables.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/ReviveManager.h"
#include "hazards/SubPole.h"
#include "hazards/Voltammeter.h"
#include "hazards/VoltammeterEffect.h"
#include "platform/ParticleSystem.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/Preferences.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "scene/Balance.h"
#include "sim/Harness.h"
#include "tests/UiGame.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {

float TrainStationLoad() { return TrainStation::TrainLoadWatts; }

// A first game with the plant started and a few houses of region 1 lit; its poles are secured so that
// no thief moves the incomes the tests look at.
class CableFire : public ::testing::Test {
protected:
    void SetUp() override {
        StartPlant(h);
        // Securing comes before any income is read, since the tests compare incomes for exact
        // equality with values worked out from the lit houses.
        for (SubPole* p : region(1).subPoles) p->MakeSecure();
        // The car station is what the boost speeds, and so what loads the cables when tapped.
        Money(Balance::CarStationUnlockCost[0]);
        UIUpgrade::instance->CarStation_01_Upgrade();
        // The cost is read again on each pass because every upgrade has its own price; the three
        // upgrades add to what the started plant already lights.
        for (int level = 0; level < 3; ++level) {
            Money(plant().NextUpgradeCost);
            plant().Upgrade();
        }
        h.frames(1);
    }

    static ElectricityManagement& plant() { return *ElectricityManagement::instance; }
    // Regions are counted from 1 here and from 0 in the list, so region(1) is Substations[0]. The
    // instance is looked up on each call, which lets the same helper serve a test that builds a
    // further game of its own.
    static Substation& region(int n) { return *SubstationsControl::instance->Substations[n - 1]; }
    static Voltammeter& dial(int n) { return *UIUpgrade::instance->Voltammeters[n - 1]; }
    static Cables& cables() { return *Cables::instance; }
    static ReviveManager& revive() { return *ReviveManager::instance; }
    static double TotalIncome() { return SubstationsControl::instance->TotalIncome; }
    bool PanelShown() const { return UIManager::instance->RevivePanel->activeSelf(); }
    // Tapping the power handle until region 1's cables burn.
    void BoostUntilFire() {
        // Each tap gets a frame of its own so that the boost reaches the dial before OnFire is
        // read again. The cap of 400 taps ends the loop if the fire never comes, and the assertion
        // after it then reports the failure.
        for (int tap = 0; tap < 400 && !region(1).OnFire; ++tap) {
            PowerBoostManager::instance->BoostInPowerplant();
            h.frames(1);
        }
        ASSERT_TRUE(region(1).OnFire);
    }
    // The child index counts from 0: under the region and car station parents child 0 belongs to
    // region 1, while under the houses parent it is the first house.
    std::vector<zt::LineRenderer*> Lines(zt::Transform* parent, int child) {
        return parent->GetChild(child)->gameObject().GetComponentsInChildren<zt::LineRenderer>(true);
    }

    Harness h;
};

}  // namespace

// The setters must judge the load at once, as no frame runs between them and the check. With a
// capacity of 1000 the mark is 840: 840 + 0 does not burn, 840 + 1 does. Without any base load
// even a boost of 5000 lights nothing.
TEST_F(CableFire, TheCablesBurnAboveEightyFourPercentOfTheCapacityAndNotAtIt) {
    struct Case {
        const char* what;
        float base;
        double boost;
        bool burns;
    };
    for (const Case& c : std::vector<Case>{
             {"the houses at 84 % exactly", 840, 0, false},
             {"a unit of boost over it", 840, 1, true},
             {"houses alone over it", 841, 0, true},
             {"no houses nor buildings, whatever the boost", 0, 5000, false},
             {"well under the mark", 400, 300, false},
         }) {
        SCOPED_TRACE(c.what);
        Voltammeter& v = dial(1);
        v.FullPowerPotential = 1000;
        // The boost left by the previous case has to go before the new base is set. Otherwise the
        // 5000 of the fourth case would meet the 400 of the fifth and burn the region, though that
        // case's own load is only 400 + 300.
        v.SetTemporaryExtraWatt(0);
        v.SetBaseWatt(c.base);
        v.SetTemporaryExtraWatt(c.boost);
        EXPECT_EQ(region(1).OnFire, c.burns);
        // A burning region stays burning until it is repaired, so the next case can only start
        // from a repaired one.
        if (region(1).OnFire) {
            Money(v.RepairPrice());
            UIUpgrade::instance->Repair_Cables01();
            ASSERT_FALSE(region(1).OnFire);
        }
    }
}

TEST_F(CableFire, TheNeedleFollowsTheLoadSmoothlyAndStaysOnTheDial) {
    Voltammeter& v = dial(1);
    // Shares outside 0 to 1 are held at the ends of the dial: 1.7 gives the same rotation as 1,
    // and -0.2 the same as 0.
    EXPECT_EQ(v.NeedleRotation(0), v._zeroPowerHandleRotation);
    EXPECT_EQ(v.NeedleRotation(1), v._fullPowerHandleRotation);
    EXPECT_EQ(v.NeedleRotation(1.7f), v._fullPowerHandleRotation);
    EXPECT_EQ(v.NeedleRotation(-0.2f), v._zeroPowerHandleRotation);
    // A second is enough for the needle to come to rest, so the shown value equals its goal before
    // the load is changed.
    h.advance(1);
    zt::Scene::Main().PrepareToDraw();  // the needle swings in the frames drawn
    const float goal = v.HandleLerpValue;
    ASSERT_GT(goal, 0);
    ASSERT_FLOAT_EQ(v.ShownLerpValue(), goal);
    // 70 % of the capacity is a clear jump for the needle yet below the 84 % mark, so no fire
    // sends it back to zero during the test.
    v.SetBaseWatt(static_cast<float>(v.FullPowerPotential * 0.7));
    h.frames(1);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_GT(v.ShownLerpValue(), goal);
    EXPECT_LT(v.ShownLerpValue(), 0.7f);  // on its way, not there at once
    h.advance(1);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_FLOAT_EQ(v.ShownLerpValue(), 0.7f);
    EXPECT_EQ(v.Handle->eulerAngles(), v.NeedleRotation(0.7f));
    // The glow wears the colour of the load in the frames drawn.
    ASSERT_TRUE(v.voltammeterEffect && v.voltammeterEffect->EffectParticleSystem);
    EXPECT_EQ(v.voltammeterEffect->EffectParticleSystem->startColor, v.voltammeterEffect->Evaluate(0.7f));
    v.SetBaseWatt(static_cast<float>(v.FullPowerPotential * 0.2));
    // One frame is enough here, unlike for the needle: the glow takes the colour of the new load
    // directly and does not wait for the needle to arrive.
    h.frames(1);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_EQ(v.voltammeterEffect->EffectParticleSystem->startColor, v.voltammeterEffect->Evaluate(0.2f));
}

TEST_F(CableFire, AFireStopsTheRegionAndTheRepairAtItsPriceStartsItAgain) {
    ASSERT_TRUE(region(1).CarStation->Unlocked());
    // The lit count and the houses with light are noted before the fire, because they are the
    // yardstick for what has to go dark and what the repair has to bring back.
    const int lit = region(1).distribution->OnCounts;
    std::vector<House*> alight;
    for (auto* renderer : region(1).distribution->HouseRenderes)
        if (auto* house = renderer->gameObject().GetComponent<House>(); house && house->hasLight) alight.push_back(house);
    BoostUntilFire();
    EXPECT_EQ(region(1).CurrentIncome(), 0);
    EXPECT_EQ(TotalIncome(), 0);
    EXPECT_FALSE(UIManager::instance->CanUpgradePowerPlant);
    EXPECT_EQ(region(1).distribution->TemporaryOffHouses.size(), alight.size());
    // Two more frames give anything that animates the windows a chance to run, so a house that
    // merely started out dark would be caught.
    h.frames(2);
    for (const House* house : alight) {
        EXPECT_TRUE(house->Dark());
        if (house->LightRenderer) {
            EXPECT_EQ(house->LightRenderer->color.a, 0);  // no window flickers on
        }
    }
    EXPECT_TRUE(cables().VFXRegionsFire[0]->activeSelf());
    for (auto* line : Lines(cables().CablesRegionsParent, 0)) EXPECT_EQ(line->sharedMaterial(), cables().BurntCables);
    for (auto* line : Lines(cables().CablesCarStationsParent, 0)) EXPECT_EQ(line->sharedMaterial(), cables().BurntCables);
    // The needle sinks to zero within a second and stays there.
    h.advance(1);
    EXPECT_EQ(dial(1).HandleLerpValue, 0);
    EXPECT_EQ(dial(1).ShownLerpValue(), 0);
    // The power plant cannot be upgraded while a region burns.
    Money(plant().NextUpgradeCost * 2);
    EXPECT_FALSE(On(h, "PowerPlantUpgradeBtn"));

    const double price = dial(1).RepairPrice();
    // One unit short, the repair is refused and the region goes on burning; with exactly the price
    // it succeeds.
    Money(price - 1);
    UIUpgrade::instance->Repair_Cables01();
    EXPECT_TRUE(region(1).OnFire);
    Money(price);
    UIUpgrade::instance->Repair_Cables01();
    EXPECT_FALSE(region(1).OnFire);
    // The income returns in full, as the first house income times the houses lit before the fire.
    // The total equals it because no other region earns in this game.
    EXPECT_DOUBLE_EQ(region(1).CurrentIncome(), Balance::EachHouseIncome[0] * lit);
    EXPECT_DOUBLE_EQ(TotalIncome(), region(1).CurrentIncome());
    EXPECT_TRUE(region(1).distribution->TemporaryOffHouses.empty());
    for (const House* house : alight) EXPECT_FALSE(house->Dark());
    EXPECT_TRUE(UIManager::instance->CanUpgradePowerPlant);
    EXPECT_FALSE(cables().VFXRegionsFire[0]->activeSelf());
    for (auto* line : Lines(cables().CablesRegionsParent, 0)) EXPECT_EQ(line->sharedMaterial(), cables().HummingCables);
    for (auto* line : Lines(cables().CablesCarStationsParent, 0)) EXPECT_EQ(line->sharedMaterial(), cables().HummingCables);
    EXPECT_GT(region(1).CarStation->Fill() + region(1).CarStation->ChargeFillTime(), 0);
}

TEST_F(CableFire, TheRepairDropsTheBoostAndTheRepairedCablesDoNotBurnAgain) {
    BoostUntilFire();
    h.advance(0.5);
    // The boost must still be running just before the repair; otherwise the zero checked
    // afterwards could come from the boost fading by itself.
    ASSERT_GT(PowerBoostManager::instance->GetCurrentExtraProduction(), 0);
    Money(dial(1).RepairPrice());
    UIUpgrade::instance->Repair_Cables01();
    EXPECT_FALSE(region(1).OnFire);
    EXPECT_EQ(PowerBoostManager::instance->GetCurrentExtraProduction(), 0);
    EXPECT_EQ(dial(1).TemporaryExtraWatt(), 0);
    EXPECT_LT(dial(1).HandleLerpValue, Voltammeter::FireShare);
    // The load is judged again while time passes, so a boost that survived the repair in some
    // other place would show up as a second fire.
    h.advance(2);
    EXPECT_FALSE(region(1).OnFire);
}

// Further load and repeated fire calls on a burning region must change nothing. The list of burnt
// cables may not grow, and the income noted before the fire may not be replaced, since a burning
// region's current income is zero.
TEST_F(CableFire, ARegionBurnsOnceUntilItIsRepaired) {
    BoostUntilFire();
    const auto burnt = cables().TemporaryOnFireCables[0].size();
    const double beforeFire = region(1).BeforeFireIncome;
    // This load is not taken off again, so the repaired region also has to stay unlit by fire with
    // the train's watts on it.
    region(1).regionVoltammeter->AddExtraWatt(TrainStationLoad());
    dial(1).SetCablesOnFire();
    region(1).RegionCablesOnFire();
    dial(1).LerpHandle();
    EXPECT_EQ(cables().TemporaryOnFireCables[0].size(), burnt);
    EXPECT_DOUBLE_EQ(region(1).BeforeFireIncome, beforeFire);
    Money(dial(1).RepairPrice());
    UIUpgrade::instance->Repair_Cables01();
    EXPECT_FALSE(region(1).OnFire);
    for (auto* line : Lines(cables().CablesRegionsParent, 0)) EXPECT_EQ(line->sharedMaterial(), cables().HummingCables);
}

TEST_F(CableFire, EveryBurntCableComesBackInItsNormalLookWhateverLookItHad) {
    // A material that is none of the game's own cable looks. After the repair the line must carry
    // the humming one, which shows that the look is chosen anew and not put back from what the
    // line wore before.
    auto boosted = std::make_shared<zt::Material>(zt::Material{"cable", zt::Color::Rgb(0xffffff)});
    auto* houseLine = Lines(cables().CablesHousesParent, 0).front();
    auto* unlitLine = Lines(cables().CablesHousesParent, 9).front();  // the tenth house is not lit
    houseLine->SetMaterials(boosted, boosted);
    BoostUntilFire();
    EXPECT_EQ(houseLine->sharedMaterial(), cables().BurntCables);
    EXPECT_EQ(unlitLine->sharedMaterial(), cables().NoHumCables);
    Money(dial(1).RepairPrice());
    UIUpgrade::instance->Repair_Cables01();
    EXPECT_EQ(houseLine->sharedMaterial(), cables().HummingCables);
    EXPECT_EQ(unlitLine->sharedMaterial(), cables().NoHumCables);
}

TEST_F(CableFire, ACarStationsCablesAreItsOwnWhicheverStationIsBoughtFirst) {
    // Region 1's station was bought first; region 3's comes second, before region 2's.
    for (auto* line : Lines(cables().CablesCarStationsParent, 0)) EXPECT_EQ(line->sharedMaterial(), cables().HummingCables);
    // The argument is a region number, so 3 means child 2. Counting purchases instead would make
    // this second station child 1 and light region 2's cables.
    cables().OnCarStationsUnlock(3);
    for (auto* line : Lines(cables().CablesCarStationsParent, 2)) EXPECT_EQ(line->sharedMaterial(), cables().HummingCables);
    for (auto* line : Lines(cables().CablesCarStationsParent, 1)) EXPECT_EQ(line->sharedMaterial(), cables().NoHumCables);
}

// ---- The revive offer ----

TEST_F(CableFire, TheReviveIsOfferedWhenTheMoneyIsBelowTheRepairPrice) {
    struct Case {
        const char* what;
        double belowPrice;  // how much less than the price the bank holds
        bool offered;
    };
    // The bank holds the price less belowPrice, so -1 means one unit more than the price. The last
    // case is picked out by its name and holds 0, whatever its number says.
    for (const Case& c : std::vector<Case>{{"a unit short", 1, true},
                                           {"exactly the price", 0, false},
                                           {"a unit more", -1, false},
                                           {"nothing at all", -1, true}}) {
        SCOPED_TRACE(c.what);
        // Each case plays in a fresh game, as the fire, the pending offer and the paid money would
        // otherwise carry over into the next one.
        Harness game;
        StartPlant(game);
        for (SubPole* p : region(1).subPoles) p->MakeSecure();
        const double price = dial(1).RepairPrice();
        Money(std::string(c.what) == "nothing at all" ? 0 : price - c.belowPrice);
        dial(1).SetCablesOnFire();
        EXPECT_EQ(revive().OfferPending(), c.offered);
        EXPECT_EQ(game.find("ReviveButton01")->activeSelf(), c.offered);
        EXPECT_FALSE(game.find("ReviveButton02")->activeSelf());
        // The extra 0.2 seconds carry the game past the delay, so a pending offer has opened its
        // panel by then and a missing one has had its chance.
        game.advance(revive().revivePanelDelay + 0.2);
        EXPECT_EQ(UIManager::instance->RevivePanel->activeSelf(), c.offered);
        if (!c.offered) continue;
        // The offer is the whole repair price and not the missing part: a player one unit short is
        // paid the full price, ends with twice the price less one, and can then repair.
        EXPECT_DOUBLE_EQ(revive().MoneyNeededToRevive, price);
        const double before = Bank::instance->CurrentTotal();
        revive().CloseRevivePanel();
        EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), before + price);
        revive().CloseRevivePanel();  // a second close pays nothing
        EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), before + price);
        UIUpgrade::instance->Repair_Cables01();
        EXPECT_FALSE(region(1).OnFire);
    }
}

TEST_F(CableFire, NoReviveWhileAnotherRegionStillEarns) {
    Money(UIUpgrade::instance->Region02UnlockPrice);
    UIUpgrade::instance->Region_02_Unlock();
    Money(plant().NextUpgradeCost);
    // The plant fills region 1 before it lights houses elsewhere, so the upgrade after this loop
    // is the one that gives region 2 an income.
    while (!region(1).HasFullFunctionality) {
        Money(plant().NextUpgradeCost);
        plant().Upgrade();
    }
    Money(plant().NextUpgradeCost);
    plant().Upgrade();  // region 2's first house
    ASSERT_GT(region(2).CurrentIncome(), 0);
    // An empty bank alone would bring the offer; region 2's income is the only thing that holds it
    // back.
    Money(0);
    dial(1).SetCablesOnFire();
    EXPECT_FALSE(revive().OfferPending());
    EXPECT_EQ(revive().MoneyNeededToRevive, 0);
}

TEST_F(CableFire, AWithdrawalWhileARegionBurnsBringsTheOffer) {
    const double price = dial(1).RepairPrice();
    // With one and a half times the price the repair is affordable and no offer comes. Taking one
    // price out leaves half, and the bank's withdrawal itself brings the offer, without a new
    // fire.
    Money(price * 1.5);
    dial(1).SetCablesOnFire();
    EXPECT_FALSE(revive().OfferPending());
    Bank::instance->TakeFromBank(price);  // a purchase leaves less than the repair
    EXPECT_TRUE(revive().OfferPending());
    EXPECT_DOUBLE_EQ(revive().MoneyNeededToRevive, price);
}

TEST_F(CableFire, OneOfferAndOneTimerAndTheReviveButtonOpensThePanelAtOnce) {
    Money(0);
    dial(1).SetCablesOnFire();
    ASSERT_TRUE(revive().OfferPending());
    // Repeated checks must not add up. After the first offer of one price, the same price again
    // and then three times the price, the sum needed is three prices, not five.
    revive().CheckIfReviveNeeded(dial(1).RepairPrice(), 0);
    Bank::instance->TakeFromBank(0);
    revive().CheckIfReviveNeeded(dial(1).RepairPrice() * 3, 0);  // the offer grows to cover more, once
    EXPECT_DOUBLE_EQ(revive().MoneyNeededToRevive, dial(1).RepairPrice() * 3);
    h.advance(5);
    ASSERT_TRUE(h.press("ReviveButton01"));
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(revive().OfferPending());
    EXPECT_FALSE(h.find("ReviveButton01")->activeSelf());
    EXPECT_EQ(h.text("NeededMoneyText"), "Get " + AbbrevationUtility::AbbreviateNumber(dial(1).RepairPrice() * 3) + "!");
    ASSERT_TRUE(h.press("CloseRevivePanel"));
    EXPECT_FALSE(PanelShown());
    // The first timer started before the button was pressed, so waiting a whole delay more is
    // certain to pass the moment at which it would have opened the panel again.
    h.advance(revive().revivePanelDelay);
    EXPECT_FALSE(PanelShown());  // the delayed opening was called off
}

TEST(Revive, ARestoredBurningGameWithTooLittleMoneyIsOfferedItsRevive) {
    struct Case {
        const char* what;
        double savedOffer;
        bool panelAtOnce;
    };
    // A saved offer means the panel was open when the game was saved, so it opens at once and
    // nothing is pending. A saved 0 starts an ordinary offer with its delay.
    for (const Case& c : std::vector<Case>{{"an offer saved open", 2500, true}, {"no offer saved", 0, false}}) {
        SCOPED_TRACE(c.what);
        Harness h{Harness::WithoutScene()};
        Data saved = RegionOneSave();
        saved.TotalSavedMoney = 10;
        saved.OnFireRegion01 = true;
        saved.RevivePanelsOpenMoney = c.savedOffer;
        LoadLaterGame(h, saved);
        h.advance(5);  // the loading bar
        auto& revive = *ReviveManager::instance;
        EXPECT_EQ(UIManager::instance->RevivePanel->activeSelf(), c.panelAtOnce);
        EXPECT_EQ(revive.OfferPending(), !c.panelAtOnce);
        const double price = UIUpgrade::instance->Voltammeters[0]->RepairPrice();
        // The larger sum wins: a saved 2500 is kept unless the repair now costs more, and a saved
        // 0 gives way to the price. Either way the payment covers the repair below.
        EXPECT_DOUBLE_EQ(revive.MoneyNeededToRevive, std::max(price, c.savedOffer));
        h.advance(revive.revivePanelDelay + 1);
        EXPECT_TRUE(UIManager::instance->RevivePanel->activeSelf());
        ASSERT_TRUE(h.press("CloseRevivePanel"));
        UIUpgrade::instance->Repair_Cables01();
        EXPECT_FALSE(SubstationsControl::instance->Substations[0]->OnFire);
        EXPECT_GT(SubstationsControl::instance->TotalIncome, 0);
    }
}

// ---- The capacities ----

// A full region with its car station and the train standing in it stays under the careful player's
// 80 % (and so under the fire mark) at every level without boost, in every region.
TEST(CableCapacity, AFullRegionWithItsStationAndTheTrainNeverBurnsWithoutBoost) {
    Harness h;
    StartPlant(h);
    auto& panel = *UIUpgrade::instance;
    auto& plant = *ElectricityManagement::instance;
    // Region 1 needs no unlocking, so this list starts with region 2 and is read at r - 1, while
    // the stations are read at r.
    const std::function<void()> unlocks[] = {[&] { panel.Region_02_Unlock(); }, [&] { panel.Region_03_Unlock(); },
                                             [&] { panel.Region_04_Unlock(); }};
    const std::function<void()> stations[] = {[&] { panel.CarStation_01_Upgrade(); }, [&] { panel.CarStation_02_Upgrade(); },
                                              [&] { panel.CarStation_03_Upgrade(); }, [&] { panel.CarStation_04_Upgrade(); }};
    for (int r = 0; r < Balance::Regions; ++r) {
        SCOPED_TRACE(r + 1);
        auto& region = *SubstationsControl::instance->Substations[r];
        if (r > 0) {
            // The balance is set again before every purchase so that no price can stop the climb
            // to full load.
            Money(1e15);
            unlocks[r - 1]();
        }
        while (!region.HasFullFunctionality) {
            Money(1e15);
            plant.Upgrade();
        }
        Money(1e15);
        stations[r]();
        // The train's watts are added by hand for the region under test and taken off after its
        // last level, so each region is measured with the train standing in it.
        region.regionVoltammeter->AddExtraWatt(TrainStationLoad());
        Voltammeter& v = *panel.Voltammeters[r];
        // Every level is checked before the upgrade to the next, beginning with the smallest
        // capacity, where the full load takes its largest share. The limit of 0.8 leaves a margin
        // below the 0.84 at which cables burn.
        for (int level = v.UpgradeNum; level <= v.maxUpgradeNum; ++level) {
            EXPECT_LT(v.TotalCurrentWattInVoltammeter / v.FullPowerPotential, 0.8) << "level " << level;
            EXPECT_FALSE(region.OnFire);
            Money(1e15);
            v.Upgrade(false);
        }
        region.regionVoltammeter->AddExtraWatt(-TrainStationLoad());
    }
}
