#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "boost/CarStation.h"
#include "core/Labratory.h"
#include "core/OfflineManager.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "platform/Time.h"
#include "scene/Balance.h"
#include "sim/Autoplayer.h"
#include "tests/UiGame.h"
#include "tutorials/FirstGame.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIUpgrade.h"

namespace {

// Plays the plant up until region `region` (0 to 3) and every region before it are full, buying each
// region as soon as it is offered.
void FillUpTo(Harness& h, int region) {
    auto& plant = *ElectricityManagement::instance;
    auto& panel = *UIUpgrade::instance;
    const std::array<void (UIUpgrade::*)(), 3> unlocks = {&UIUpgrade::Region_02_Unlock, &UIUpgrade::Region_03_Unlock,
                                                          &UIUpgrade::Region_04_Unlock};
    int level = 0;
    for (int r = 0; r <= region; ++r) {
        level += Balance::HousesPerRegion[r];
        if (r > 0) {
            Money(1e12);
            (panel.*unlocks[r - 1])();
            h.frames(1);
        }
        while (plant.CurrentUpgradeLevel < level) {
            Money(1e12);
            plant.Upgrade();
        }
        h.frames(1);
    }
}

}  // namespace

// The houses of a region are credited with what the plant's upgrades that light them add, so a full
// network earns exactly the income the cable capacities and the laboratory are priced against.
TEST(Balance, AFullRegionBringsTheNetworkIncomeThatPricesAreScaledTo) {
    for (int region = 0; region < Balance::Regions; ++region) {
        SCOPED_TRACE(region + 1);
        Harness h;
        StartPlant(h);
        FillUpTo(h, region);
        auto* substation = h.get<SubstationsControl>()->Substations[region];
        EXPECT_TRUE(substation->HasFullFunctionality);
        EXPECT_DOUBLE_EQ(h.get<SubstationsControl>()->TotalIncome, Balance::NetworkIncomeWhenFull(region));
        EXPECT_DOUBLE_EQ(ElectricityManagement::instance->CurrentProduction(), Balance::NetworkIncomeWhenFull(region));
    }
}

// What the reasons beside the values promise, checked against the game's own rules.
TEST(Balance, TheFirstUpgradeIsAffordableAndEveryTimeJumpPaysBackOnAFullNetwork) {
    EXPECT_LT(Balance::BaseCost, FirstGame::StartingMoney);
    const double fullNetwork = Balance::NetworkIncomeWhenFull(Balance::Regions - 1);
    for (double price : Balance::TimeTravelMoneyToBuy) EXPECT_LT(price, OfflineManager::TimeJumpSeconds * fullNetwork);
    EXPECT_EQ(Balance::OfflineEarningsMoneyToBuy.size(), static_cast<std::size_t>(Labratory::MaxOfflineModeEarningLevel));
}

// A new player who follows the guide and saves every coin cannot buy region 1's car station before the
// guide has explained it, with half a minute to spare for one who reads slower, and can buy it within two
// minutes of it: the tutorial never shows a building already bought, nor one the player must long wait for.
TEST(Balance, TheFirstCarStationBecomesAffordableSoonAfterItsTutorial) {
    Harness h;
    Autoplayer player(Autoplayer::Strategy::Tutorial);
    auto& flow = *TutorialFlow::instance;
    const CarStation& station = *UIUpgrade::instance->CarStationOf(1);
    std::optional<double> tutorialAt, affordableAt;
    const bool seen = h.advanceUntil(
        [&] {
            const auto& started = flow.StartedTutorials;
            if (!tutorialAt && std::find(started.begin(), started.end(), TutorialName::EPCCFlow) != started.end())
                tutorialAt = zt::Time::time();
            if (!affordableAt && station.CanBeBought() && Bank::instance->CurrentTotal() >= station.UnlockCost)
                affordableAt = zt::Time::time();
            // A player whose tap on the laboratory left it closed taps it again, to close it as the guide asks.
            if (flow.OnVoltammeterTutorial && !h.shown("CloseLabratoryPanel") && flow.Waiting().empty() &&
                !flow.Current())
                h.press("LabratoryBtn");
            player.Step(h);
            return tutorialAt && affordableAt;
        },
        600);
    ASSERT_TRUE(seen) << "tutorial " << tutorialAt.value_or(-1) << " s, affordable " << affordableAt.value_or(-1) << " s";
    EXPECT_GT(*affordableAt - *tutorialAt, 30) << "the tutorial at " << *tutorialAt << " s";
    EXPECT_LT(*affordableAt - *tutorialAt, 120) << "the tutorial at " << *tutorialAt << " s";
}
