/*
 * Plays the game's economy through a Harness and checks that money, production, lit houses and
 * income stay in step. A plant upgrade takes its price from the bank and raises production, and
 * the region being supplied lights a house and earns the added amount. The bank's tick then pays
 * the total income of the regions. The Economy fixture starts a first game and wraps the
 * purchases. Regions are indexed from 0, so the one called region 2 is region(1).
 */
#include <gtest/gtest.h>

#include <array>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "economy/Bank.h"
#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "economy/ExcelNumbers.h"
#include "economy/House.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "economy/WindTowers.h"
#include "platform/Button.h"
#include "platform/SpriteRenderer.h"
#include "scene/Balance.h"
#include "sim/EventWatch.h"
#include "sim/Harness.h"
#include "ui/UIUpgrade.h"

namespace {

// A first game with the power plant switched on, and the player's purchases as the panel makes them.
class Economy : public ::testing::Test {
protected:
    // The frame has to run before the button can be pressed. If the press fails, the fatal
    // assertion keeps the test body from running on a plant that is off.
    void SetUp() override {
        h.frames(1);
        ASSERT_TRUE(h.press("FirstStartButton"));
    }

    // These accessors follow the static instances without a check, so they can be used only once
    // the scene is up.
    ElectricityManagement& plant() { return *ElectricityManagement::instance; }
    SubstationsControl& control() { return *SubstationsControl::instance; }
    Substation& region(int index) { return *control().Substations[index]; }
    Bank& bank() { return *Bank::instance; }

    // Pays exactly the price, so every refused purchase would show.
    bool BuyUpgrade() {
        // The balance is overwritten, not topped up, so a successful purchase leaves 0. A test
        // that cares about money must set or read the balance after its upgrades.
        const int level = plant().CurrentUpgradeLevel;
        bank().SetCurrentTotal(plant().NextUpgradeCost);
        plant().Upgrade();
        return plant().CurrentUpgradeLevel == level + 1;
    }
    // Does nothing when the level is already reached. The assertion ends the loop at the first
    // refused purchase, which would otherwise repeat forever, but it returns only from this helper
    // and the calling test goes on.
    void UpgradeTo(int level) {
        while (plant().CurrentUpgradeLevel < level) ASSERT_TRUE(BuyUpgrade());
    }
    // The region purchase as the upgrade panel carries it out.
    void Buy(int index) { region(index).SetUnlocked(true); }

    // Reads the distribution's counter, not the houses themselves.
    int LitHouses(int index) { return region(index).distribution->OnCounts; }

    Harness h;
};

}  // namespace

TEST(CostTable, HasAHundredEntriesEndingWithTheLastUpgrade) {
    const auto& costs = ExcelNumbers::PowerPlantCosts;
    ASSERT_EQ(costs.size(), 100u);
    // Entry i is the price of reaching level i + 1, so entry 2 pays for level 3 and entry 99 for
    // level 100.
    EXPECT_EQ(costs[2], 16200);
    EXPECT_EQ(costs[10], 225000);
    EXPECT_EQ(costs[60], 10017000);
    EXPECT_EQ(costs[99], 26280000);
    for (std::size_t i = 1; i < costs.size(); ++i) EXPECT_LT(costs[i - 1], costs[i]) << i;
}

TEST_F(Economy, EachUpgradeAddsItsBandsProductionAndPricesFromTheTable) {
    // All regions are owned from the start, so no upgrade is left without a region to supply.
    Buy(1);
    Buy(2);
    Buy(3);
    struct Step {
        int firstLevel, lastLevel;
        double plus;
        float multiplier, growth;
    };
    const double b = plant().BaseProduction;
    // The levels are those being reached, both ends included. The first band begins at 2 because
    // the plant is at level 1 once switched on.
    const Step bands[] = {{2, 10, b, 1, 1.5f}, {11, 30, 750, 2, 1.5f}, {31, 60, 1200, 3, 1.45f}, {61, 100, 1650, 4, 1.4f}};
    for (const Step& band : bands)
        for (int level = band.firstLevel; level <= band.lastLevel; ++level) {
            // Production and price are read before the purchase, since it changes both.
            const double before = plant().CurrentProduction();
            const double price = plant().NextUpgradeCost;
            EXPECT_EQ(price, level == 2 ? plant().BaseCost : ExcelNumbers::PowerPlantCosts[level - 1]) << level;
            ASSERT_TRUE(BuyUpgrade()) << level;
            // BuyUpgrade put exactly the price in the bank, so 0 shows that neither more nor less
            // was taken.
            EXPECT_EQ(bank().CurrentTotal(), 0) << level;
            EXPECT_EQ(plant().PlusProduction, band.plus) << level;
            EXPECT_EQ(plant().CurrentProduction() - before, band.plus) << level;
            EXPECT_EQ(plant().ProductionMultiplier, band.multiplier) << level;
            EXPECT_EQ(plant().CostGrowthRate, band.growth) << level;
        }
    // The 10 * b is the production of level 1 plus nine upgrades; the other bands add 15000, 36000
    // and 66000.
    EXPECT_EQ(plant().CurrentProduction(), 10 * b + 20 * 750 + 30 * 1200 + 40 * 1650);
    EXPECT_EQ(plant().NextUpgradeCost, ExcelNumbers::PowerPlantCosts[99]);  // kept at the top level

    // Level 100 is final, even with unlimited money.
    bank().SetCurrentTotal(std::numeric_limits<double>::max());
    // Watching starts here so that the 99 purchases above are not counted.
    EventWatch upgrades(ElectricityManagement::UpgradeEvent);
    plant().Upgrade();
    EXPECT_EQ(plant().CurrentUpgradeLevel, 100);
    EXPECT_EQ(bank().CurrentTotal(), std::numeric_limits<double>::max());
    EXPECT_FALSE(upgrades.raised());

    // Every house is lit and the regions' incomes add up to the production.
    double incomes = 0;
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(region(r).HasFullFunctionality) << r;
        EXPECT_EQ(LitHouses(r), region(r).distribution->HouseCounts) << r;
        incomes += region(r).CurrentIncome();
    }
    EXPECT_EQ(incomes, plant().CurrentProduction());
    EXPECT_EQ(control().TotalIncome, plant().CurrentProduction());
    // Each of the four regions contributes one small and one big tower.
    EXPECT_EQ(WindTowers::instance->ActiveSmallTowersCount(), 4);
    EXPECT_EQ(WindTowers::instance->ActiveBigTowersCount(), 4);
}

TEST_F(Economy, NoPurchaseWithTooLittleMoneyChangesAnything) {
    UpgradeTo(3);
    const double price = plant().NextUpgradeCost;
    // One short of the price must be refused, while the exact price further down must be accepted.
    bank().SetCurrentTotal(price - 1);
    const double production = plant().CurrentProduction();
    const int houses = LitHouses(0);
    EventWatch upgrades(ElectricityManagement::UpgradeEvent), spent(Bank::OnLoseIncome);
    plant().Upgrade();
    EXPECT_EQ(plant().CurrentUpgradeLevel, 3);
    EXPECT_EQ(bank().CurrentTotal(), price - 1);
    EXPECT_EQ(plant().CurrentProduction(), production);
    EXPECT_EQ(plant().NextUpgradeCost, price);
    EXPECT_EQ(LitHouses(0), houses);
    EXPECT_FALSE(upgrades.raised());
    EXPECT_FALSE(spent.raised());

    bank().SetCurrentTotal(price);
    plant().Upgrade();
    EXPECT_EQ(plant().CurrentUpgradeLevel, 4);
    EXPECT_EQ(bank().CurrentTotal(), 0);
    EXPECT_TRUE(upgrades.raisedOnce());
    EXPECT_TRUE(spent.raisedOnce());
}

TEST_F(Economy, AFullRegionOffersTheNextOneAndTheSupplyMovesOnAfterThePurchase) {
    zt::Button lock;  // the region 2 lock button of the upgrade panel
    lock.SetInteractable(false);
    // Has to be wired before level 10, because the lock is released at the moment the region
    // fills.
    region(0).NextSubUnlockBTN = &lock;
    // The plant's first level already lights a house, so level 9 means nine of the region's ten.
    UpgradeTo(9);
    EXPECT_FALSE(region(0).HasFullFunctionality);
    EXPECT_FALSE(lock.interactable());
    UpgradeTo(10);
    EXPECT_TRUE(region(0).HasFullFunctionality);
    EXPECT_TRUE(lock.interactable());

    // Until region 2 is bought an upgrade lights nothing and the income stays.
    const double income = control().TotalIncome;
    UpgradeTo(11);
    EXPECT_EQ(control().CurrentSubstationIndex, 0);
    EXPECT_EQ(control().TotalIncome, income);
    EXPECT_FALSE(region(1).InNetwork());

    Buy(1);
    EXPECT_FALSE(region(1).InNetwork());  // bought, supplied from the next upgrade on
    UpgradeTo(12);
    EXPECT_EQ(control().CurrentSubstationIndex, 1);
    EXPECT_TRUE(region(1).InNetwork());
    // Level 11 was bought while no region could take it, and it is not made up for later: region 2
    // starts with one house and 750, not two houses and 1500.
    EXPECT_EQ(LitHouses(1), 1);
    EXPECT_EQ(region(1).CurrentIncome(), 750);
    EXPECT_EQ(control().TotalIncome, income + 750);
}

// After a restore the regions are bought before the plant's upgrades fill region 1.
TEST_F(Economy, ARegionAlreadyOwnedIsNotOfferedAgain) {
    zt::Button lock;
    lock.SetInteractable(false);
    region(0).NextSubUnlockBTN = &lock;
    Buy(1);
    UpgradeTo(10);
    EXPECT_TRUE(region(0).HasFullFunctionality);
    EXPECT_FALSE(lock.interactable());
    // With region 2 already owned the supply moves on at once, so level 11 lights its first house.
    UpgradeTo(11);
    EXPECT_EQ(LitHouses(1), 1);
}

TEST_F(Economy, TheIncomeTickPaysTheNetworkEverySecond) {
    UpgradeTo(4);
    h.advance(Balance::ThiefArriveSeconds + 0.1);  // the first game's staged thief is at work
    EventWatch paid(Bank::OnRecieveIncome);
    const double before = bank().CurrentTotal();
    h.advance(10);
    // The ten seconds may begin at any point between two ticks, so the count can be off by one.
    EXPECT_NEAR(paid.count(), 10, 1);
    // Multiplying by the payments really seen makes the sum exact wherever the ticks fell.
    EXPECT_EQ(bank().CurrentTotal() - before, paid.count() * control().TotalIncome);
}

// Neighbouring doubles near the maximum lie about 2e292 apart, so subtracting 26280000 rounds back
// to the same value.
TEST(Bank, TakingAPriceFromTheLargestAmountLeavesIt) {
    Harness h;
    h.frames(1);
    Bank& bank = *Bank::instance;
    bank.SetCurrentTotal(std::numeric_limits<double>::max());
    bank.TakeFromBank(26280000);
    EXPECT_EQ(bank.CurrentTotal(), std::numeric_limits<double>::max());
}

// The start button is not pressed here, so the plant supplies no region. The event is raised all
// the same, with a total income of 0.
TEST(Bank, WithNoRegionInTheNetworkTheTickStillPaysNothingEverySecond) {
    Harness h;
    h.frames(1);
    EventWatch paid(Bank::OnRecieveIncome);
    const double before = Bank::instance->CurrentTotal();
    // Slightly more than three seconds, so the third tick is not missed by a rounding of the frame
    // times.
    h.advance(3.01);
    EXPECT_GE(paid.count(), 3);
    EXPECT_EQ(Bank::instance->CurrentTotal(), before);
}

TEST_F(Economy, ABurningRegionEarnsNothingAndLightsNoHouse) {
    UpgradeTo(3);
    Substation& r1 = region(0);
    r1.OnFire = true;
    // A burning region refuses the new income: 1234 is set and 0 is read back.
    r1.SetCurrentIncome(1234);
    EXPECT_EQ(r1.CurrentIncome(), 0);
    h.clearLogs();
    // The purchase itself goes through, since UpgradeTo insists on it; only the house and the
    // income are withheld.
    UpgradeTo(4);
    EXPECT_EQ(LitHouses(0), 3);
    EXPECT_EQ(r1.CurrentIncome(), 0);
    ASSERT_EQ(h.logs(zt::LogType::Error).size(), 1u);
    EXPECT_EQ(h.logs(zt::LogType::Error)[0], "You should not be able to upgrade when one region is on fire");
}

TEST_F(Economy, HousesLightInOrderAndKeepTheirEffectsWhenLitAgain) {
    UpgradeTo(2);
    auto& houses = region(0).distribution->HouseRenderes;
    ASSERT_EQ(houses.size(), 10u);
    House* first = houses[0]->gameObject().GetComponent<House>();
    House* third = houses[2]->gameObject().GetComponent<House>();
    EXPECT_TRUE(first->hasLight);
    EXPECT_EQ(houses[0]->color, (zt::Color{1, 1, 1, 1}));
    // Two levels light the houses at index 0 and 1, which makes index 2 the first dark one.
    EXPECT_FALSE(third->hasLight);
    EXPECT_EQ(houses[2]->color, third->OffColor);
    zt::GameObject* vfx = first->instantiatedVFX;
    zt::GameObject* money = first->instantiatedMoney;
    ASSERT_NE(vfx, nullptr);
    ASSERT_NE(money, nullptr);
    first->LightsOff();
    // hasLight records that the house has been lit and stays true while its lights are off.
    EXPECT_TRUE(first->hasLight);
    EXPECT_FALSE(vfx->activeSelf());
    first->LightsOn();
    // The same pointers show that the effects are hidden and shown again, not created a second
    // time.
    EXPECT_EQ(first->instantiatedVFX, vfx);
    EXPECT_EQ(first->instantiatedMoney, money);
    EXPECT_TRUE(vfx->activeSelf());
}

// The upgrade panel's own handlers, pressed as a player with plenty of money would: the plant whenever
// it may grow, a region whenever its lock is offered.
TEST_F(Economy, PlentyOfMoneyTakesThePlantToTheTopWithTheRegionsBoughtOnTheWay) {
    UIUpgrade& panel = *UIUpgrade::instance;
    // The two arrays run in parallel: entry i is the lock and the handler of region(i + 1).
    const std::array<zt::Button*, 3> locks = {panel.Region02UnlockBTN, panel.Region03UnlockBTN, panel.Region04UnlockBTN};
    const std::array<void (UIUpgrade::*)(), 3> unlocks = {&UIUpgrade::Region_02_Unlock, &UIUpgrade::Region_03_Unlock,
                                                          &UIUpgrade::Region_04_Unlock};
    bank().SetCurrentTotal(1e9);
    // Level 100 needs 99 presses from level 1; the one left over meets the plant at its top.
    for (int press = 0; press < 100; ++press) {
        // Locks are looked at before each press, so a region offered by one upgrade is owned
        // before the next. No production goes unsupplied, and the incomes can add up to it below.
        for (std::size_t i = 0; i < locks.size(); ++i)
            if (locks[i]->interactable() && !region(static_cast<int>(i) + 1).Unlocked()) (panel.*unlocks[i])();
        panel.PowerPlantUpgrade();
    }
    EXPECT_EQ(plant().CurrentUpgradeLevel, 100);
    double incomes = 0;
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(region(r).Unlocked()) << r;
        EXPECT_EQ(LitHouses(r), region(r).distribution->HouseCounts) << r;
        incomes += region(r).CurrentIncome();
    }
    EXPECT_EQ(incomes, plant().CurrentProduction());
}
