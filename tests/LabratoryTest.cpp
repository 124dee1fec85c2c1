/*
 * Exercises the laboratory's two inventions, longer offline earnings and the time jump, from the
 * upgrade that unlocks them through purchase to restore and scene reload. Many tests start a
 * plant, set the bank's balance and call the panel's button methods directly, which also reaches
 * those methods while their buttons are hidden. The tests that need a working save load a later
 * game instead. Money, level and effect are checked together, because a refused purchase must
 * leave them unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "boost/Train.h"
#include "core/GameManager.h"
#include "core/Labratory.h"
#include "core/OfflineManager.h"
#include "core/UILabratory.h"
#include "economy/ElectricityManagement.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextFile.h"
#include "tests/UiGame.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIButtonsController.h"

namespace {

// Looked up on each call instead of being kept, because a time jump reloads the scene and puts new
// objects behind the static instances.
Labratory& Lab() { return *Labratory::instance; }
UILabratory& Panel() { return *UILabratory::instance; }
// The price of the next jump. Valid only while the level is below the table's length: after the
// last jump the level equals that length and would index past the end.
double TimeJumpPrice() { return Lab().TimeTravelMoneyToBuy[Lab().CurrentTimeTravelLevel]; }

// Every static list and every scheduled call of the running scene, to compare two scenes by.
struct Footprint {
    // Counts are compared, not the entries themselves, since a reloaded scene registers new
    // objects that could never equal the old ones.
    std::size_t invokes, routines, deposits, withdrawals, upgrades, resets, trainUnlocks;
    bool operator==(const Footprint&) const = default;
};
// The values fill the members in the order of their declaration. As they share one type, a swapped
// pair would still compile and would mislabel the counts.
Footprint Take() {
    auto& scene = zt::Scene::Main();
    return {scene.invokeCount(),
            scene.routineCount(),
            Bank::OnRecieveIncome.Count(),
            Bank::OnLoseIncome.Count(),
            ElectricityManagement::UpgradeEvent.Count(),
            GameManager::FullReset.Count(),
            Train::OnTrainUnlocked.Count()};
}

}  // namespace

TEST(Labratory, EachInventionOpensAtTheFirstUpgradeThatReachesItsThresholdAndOnlyOnce) {
    Harness h;
    StartPlant(h);
    auto& plant = *ElectricityManagement::instance;
    Money(1e15);
    bool offlineSeen = false;
    // Upgrading one level at a time catches the exact upgrade that crosses a threshold. The level
    // limit ends the loop if the time jump never unlocks, and the assertion after it then fails.
    while (!Lab().AvailableTimeTravel && plant.CurrentUpgradeLevel < ElectricityManagement::MaxLevel) {
        plant.Upgrade();
        const bool reached = plant.CurrentProduction() >= Lab().BaseProductionForOfflineModeEarning;
        EXPECT_EQ(Lab().AvailableOfflineModeEarning, reached) << "level " << plant.CurrentUpgradeLevel;
        if (reached && !offlineSeen) {
            offlineSeen = true;
            // The unlocking rule has left the event by now, so later upgrades cannot run it a
            // second time.
            EXPECT_FALSE(ElectricityManagement::UpgradeEvent.Contains(&Lab(), &Labratory::UnlockInventionOfflineModeEarning));
            EXPECT_TRUE(On(h, "BTN_OfflineModeEarnings"));  // it follows the money from now on
        }
    }
    ASSERT_TRUE(Lab().AvailableTimeTravel);
    EXPECT_GE(plant.CurrentProduction(), Lab().BaseProductionForTimeTravel);
    EXPECT_FALSE(ElectricityManagement::UpgradeEvent.Contains(&Lab(), &Labratory::UnlockInventionTimeTravel));
    // Subscribed once each: one payment runs each invention rule once.
    int offlineRules = 0;
    Bank::OnLoseIncome.Add(&offlineRules, [&] { ++offlineRules; });
    Money(0);
    Bank::instance->TakeFromBank(0);
    // The event is static and outlives this test, while the listener refers to a local variable,
    // so it has to be removed before the function ends.
    Bank::OnLoseIncome.Remove(&offlineRules);
    EXPECT_EQ(offlineRules, 1);
}

TEST(Labratory, OfflineEarningsAddThreeMinutesAndShowTheLimitInMinutes) {
    Harness h;
    StartPlant(h);
    auto& offline = *OfflineManager::instance;
    offline.OfflineLimitSeconds = 1800;
    const double price = Lab().OfflineEarningsMoneyToBuy[0];
    // One unit short of the price must change neither the limit nor the level; the exact price
    // further down buys and leaves the bank at 0.
    Money(price - 1);
    Panel().OfflineEarningsBtn();
    EXPECT_EQ(offline.OfflineLimitSeconds, 1800);
    EXPECT_EQ(Lab().CurrentOfflineModeEarningLevel, 0);
    Money(price);
    Panel().OfflineEarningsBtn();
    // 1800 seconds plus the 180 of one purchase make 1980, which the label shows as 33 minutes.
    EXPECT_EQ(offline.OfflineLimitSeconds, 1980);
    EXPECT_EQ(h.text("TEXT_OfflineTimeLimit"), "33 mins");
    EXPECT_EQ(Bank::instance->CurrentTotal(), 0);
    EXPECT_EQ(Lab().CurrentOfflineModeEarningLevel, 1);
    EXPECT_EQ(h.text("TEXT_OfflineModeCost"), AbbrevationUtility::AbbreviateNumber(Lab().OfflineEarningsMoneyToBuy[1]));
}

// The saved level counts four purchases at most: a fifth would be paid and lost at the next start.
TEST(Labratory, FourOfflinePurchasesAndNoMore) {
    Harness h;
    StartPlant(h);
    auto& offline = *OfflineManager::instance;
    // The price table and the highest level must agree, or a permitted purchase would have no
    // price.
    ASSERT_EQ(Lab().OfflineEarningsMoneyToBuy.size(), static_cast<std::size_t>(Labratory::MaxOfflineModeEarningLevel));
    const float start = offline.OfflineLimitSeconds;
    Money(1e12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(h.find("BTN_OfflineModeEarnings")->activeSelf()) << i;
        Panel().OfflineEarningsBtn();
    }
    EXPECT_EQ(Lab().CurrentOfflineModeEarningLevel, 4);
    EXPECT_FALSE(h.find("BTN_OfflineModeEarnings")->activeSelf());
    const double money = Bank::instance->CurrentTotal();
    // The button is hidden by now, so the method is called directly to show that it refuses a
    // fifth purchase by itself.
    Panel().OfflineEarningsBtn();
    EXPECT_EQ(Bank::instance->CurrentTotal(), money);
    EXPECT_EQ(offline.OfflineLimitSeconds, start + 4 * UILabratory::OfflineSecondsPerPurchase);
}

TEST(Labratory, TheLastTimeJumpHidesItsButtonAndLeavesTheLevelAtTheTablesLength) {
    Harness h;
    StartPlant(h);
    const int length = static_cast<int>(Lab().TimeTravelMoneyToBuy.size());
    Money(1e12);
    for (int i = 0; i < length; ++i) Panel().TimeTravelBtnOnLoad();
    EXPECT_EQ(Lab().CurrentTimeTravelLevel, length);
    EXPECT_FALSE(h.find("BTN_TimeTravel")->activeSelf());
    const double money = Bank::instance->CurrentTotal();
    // The level now equals the table's length, so there is no price left to read; one more call
    // must change neither level nor money.
    Panel().TimeTravelBtnOnLoad();
    EXPECT_EQ(Lab().CurrentTimeTravelLevel, length);
    EXPECT_EQ(Bank::instance->CurrentTotal(), money);
}

TEST(Labratory, TheRestoreRebuildsBothLevelsWithoutChargingThePlayer) {
    Harness h;
    StartPlant(h);
    // Near the largest double, neighbouring values lie about 2e292 apart, so taking an ordinary
    // price rounds back to the same number. The purchases can go through their normal payment and
    // still leave the balance exactly equal.
    const double credit = std::numeric_limits<double>::max();
    Bank::instance->SetCurrentTotal(credit);
    const float limit = OfflineManager::instance->OfflineLimitSeconds;
    for (int i = 0; i < 2; ++i) Panel().OfflineEarningsBtn();
    for (int i = 0; i < 3; ++i) Panel().TimeTravelBtnOnLoad();
    EXPECT_EQ(Bank::instance->CurrentTotal(), credit);
    EXPECT_EQ(Lab().CurrentOfflineModeEarningLevel, 2);
    EXPECT_EQ(Lab().CurrentTimeTravelLevel, 3);
    EXPECT_EQ(OfflineManager::instance->OfflineLimitSeconds, limit + 2 * UILabratory::OfflineSecondsPerPurchase);
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);  // the replay is no jump
    EXPECT_FALSE(zt::SceneManager::HasPendingLoad());
}

// A first game keeps no save: a jump would reload into a new first game and lose the purchase.
TEST(Labratory, NoTimeJumpDuringTheFirstGame) {
    Harness h;
    StartPlant(h);
    zt::Preferences::SetInt(StringKeys::FIRST_GAME, 1);  // the first game's tutorials still run
    std::filesystem::remove(SaveSystem::SaveFile());      // and nothing has saved it yet
    UIButtonsController::instance->SubscribeTimeTravel();
    // Ten times the price rules out a lack of money as the reason for the hidden button and the
    // refused jump.
    Money(TimeJumpPrice() * 10);
    EXPECT_FALSE(On(h, "BTN_TimeTravel"));
    Panel().TimeTravelBtn();
    EXPECT_EQ(Lab().CurrentTimeTravelLevel, 0);
    EXPECT_EQ(Bank::instance->CurrentTotal(), TimeJumpPrice() * 10);
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
    EXPECT_FALSE(zt::SceneManager::HasPendingLoad());
    // The refused jump must not have written a save either, which would turn the first game into
    // one that can be loaded.
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SaveFile()));
}

TEST(Labratory, ATimeJumpWhoseSaveFailsIsCalledOffAndCostsNothing) {
    Harness h(Harness::WithoutScene());
    LoadLaterGame(h);
    // A link to a folder where the save's temporary file goes: the save cannot be written.
    const auto elsewhere = SaveSystem::SaveFile().parent_path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // The link occupies the name of the temporary file, so the save fails at that step. It is made
    // after the game has loaded, so that loading is not disturbed.
    std::filesystem::create_directory_symlink(elsewhere, zt::TextFile::TemporaryFor(SaveSystem::SaveFile()));
    // The balance is exactly one price, so a charge that was not given back would show as 0.
    Money(TimeJumpPrice());
    Panel().TimeTravelBtn();
    EXPECT_EQ(Bank::instance->CurrentTotal(), TimeJumpPrice());
    EXPECT_EQ(Lab().CurrentTimeTravelLevel, 0);
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
    EXPECT_FALSE(zt::SceneManager::HasPendingLoad());
    EXPECT_TRUE(h.find("TEXT_TimeTravelMessage")->activeSelf());
    EXPECT_EQ(h.text("TEXT_TimeTravelMessage"), UILabratory::SaveFailedMessage);
}

TEST(Labratory, TwoTapsOnTheTimeJumpInOneFrameBuyOneJump) {
    Harness h(Harness::WithoutScene());
    LoadLaterGame(h);
    const double price = TimeJumpPrice();
    // Two and a half prices would pay for two jumps, so the second tap must be stopped by
    // something other than the balance. One purchase leaves one and a half.
    Money(price * 2.5);
    UIButtonsController::instance->SubscribeTimeTravel();
    ASSERT_TRUE(On(h, "BTN_TimeTravel"));
    Panel().TimeTravelBtn();
    EXPECT_FALSE(On(h, "BTN_TimeTravel"));
    // No frame has run since the first tap, so the scene is still the old one with its reload
    // pending.
    Panel().TimeTravelBtn();
    EXPECT_EQ(Lab().CurrentTimeTravelLevel, 1);
    EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), price * 1.5);
    // The save on disk must already hold both the new level and the reduced balance, since the
    // reloaded scene starts from it.
    auto saved = SaveSystem::TryLoadPlayer();
    ASSERT_TRUE(saved) << saved.reason;
    EXPECT_EQ(saved.data->TimeTravelUpgradeNumber, 1);
    EXPECT_DOUBLE_EQ(saved.data->TotalSavedMoney, price * 1.5);
}

// The jump saves, marks the next start and reloads the scene in the same process; the new scene has
// exactly the subscribers, routines and delayed calls of a scene started afresh.
TEST(Labratory, ATimeJumpReloadsTheSceneAndLeavesNothingOfTheOldOne) {
    Harness h(Harness::WithoutScene());
    LoadLaterGame(h);
    // Taken before the jump, from a scene that has just been loaded, as the measure for the
    // reloaded one.
    const Footprint fresh = Take();
    // Kept only to compare addresses. The reload ends the old panel's life, so this pointer must
    // not be dereferenced afterwards.
    UILabratory* oldPanel = &Panel();
    const int loads = zt::SceneManager::loadCount();
    Money(TimeJumpPrice());
    ASSERT_TRUE(h.press("LabratoryBtn"));
    UIButtonsController::instance->SubscribeTimeTravel();
    ASSERT_TRUE(h.press("BTN_TimeTravel"));
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::TIME_TRAVELER), 1);
    EXPECT_TRUE(zt::SceneManager::HasPendingLoad());
    h.frames(1);  // the reload happens once the frame is over
    EXPECT_EQ(zt::SceneManager::loadCount(), loads + 1);
    h.frames(1);  // the new scene's start takes the jump
    EXPECT_NE(UILabratory::instance.get(), oldPanel);
    // The mark is cleared once the jump is taken, so a later start does not take it again.
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
    EXPECT_EQ(Lab().CurrentTimeTravelLevel, 1);
    // A listener left behind by the old scene, or one subscribed twice by the new, would raise a
    // count above the fresh one.
    EXPECT_TRUE(Take() == fresh);
    EXPECT_EQ(zt::Scene::Main().FindObjectsOfType<UILabratory>(true).size(), 1u);
    h.advance(5);
    EXPECT_TRUE(h.shown("AwayScreen"));
}
