#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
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

// A new player who follows the guide and saves every coin cannot buy region 1's car station or a pole's
// security before the guide has explained them, with half a minute to spare for one who reads slower, and
// can buy the station within two minutes of its tutorial: the guide never shows a building already bought,
// nor one the player must long wait for (against the thieves it offers a tap as well as the security).
TEST(Balance, NoPurchaseComesBeforeTheTutorialThatExplainsIt) {
    Harness h;
    Autoplayer player(Autoplayer::Strategy::Tutorial);
    auto& flow = *TutorialFlow::instance;
    const CarStation& station = *UIUpgrade::instance->CarStationOf(1);
    struct Lesson {
        TutorialName tutorial;
        std::function<bool()> affordable;
        std::optional<double> tutorialAt, affordableAt;
    };
    Lesson lessons[] = {
        {TutorialName::EPCCFlow,
         [&] { return station.CanBeBought() && Bank::instance->CurrentTotal() >= station.UnlockCost; }, {}, {}},
        {TutorialName::Thieves, [] { return Bank::instance->CurrentTotal() >= Balance::PoleSecurityPrice[0]; }, {}, {}},
    };
    h.advanceUntil(
        [&] {
            const auto& started = flow.StartedTutorials;
            bool all = true;
            for (Lesson& l : lessons) {
                if (!l.tutorialAt && std::find(started.begin(), started.end(), l.tutorial) != started.end())
                    l.tutorialAt = zt::Time::time();
                if (!l.affordableAt && l.affordable()) l.affordableAt = zt::Time::time();
                all = all && l.tutorialAt && l.affordableAt;
            }
            player.Step(h);
            return all;
        },
        900);
    for (const Lesson& l : lessons) {
        SCOPED_TRACE(TutorialNameText(l.tutorial));
        ASSERT_TRUE(l.tutorialAt && l.affordableAt)
            << "tutorial " << l.tutorialAt.value_or(-1) << " s, affordable " << l.affordableAt.value_or(-1) << " s";
        EXPECT_GT(*l.affordableAt - *l.tutorialAt, 30) << "the tutorial at " << *l.tutorialAt << " s";
    }
    EXPECT_LT(*lessons[0].affordableAt - *lessons[0].tutorialAt, 120) << "the tutorial at " << *lessons[0].tutorialAt << " s";
}
