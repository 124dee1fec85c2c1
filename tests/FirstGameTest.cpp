/*
 * Plays the start of the whole game in a simulated harness and checks the first run, the opening
 * camera glide, the start button, a reload and later starts. A harness brings up the game, frames
 * or seconds are advanced, and the results are read from the managers' static instances, which a
 * test reads only once a scene is loaded. The stored FIRST_GAME preference separates a first game
 * from a later one. Tests of a later game therefore begin without a scene, store their preferences
 * and only then load it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "core/UILoading.h"
#include "economy/Bank.h"
#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "notifications/NotificationEvents.h"
#include "platform/Preferences.h"
#include "platform/Transform.h"
#include "sim/Harness.h"
#include "tutorials/FirstGame.h"
#include "tutorials/TutorialFlow.h"
#include "tutorials/UITutorial.h"

using zt::Preferences;

namespace {

// Copies the names in the order they were requested, so a test can compare the whole list and
// catch an extra request too.
std::vector<TutorialName> Requested() {
    std::vector<TutorialName> out;
    for (auto& r : TutorialFlow::instance->RequestedTutorials) out.push_back(r.name);
    return out;
}

// For places where other tutorials may have been requested as well, so that only the presence of
// this one matters.
bool WasRequested(TutorialName name) {
    auto all = Requested();
    return std::find(all.begin(), all.end(), name) != all.end();
}

Harness::Options Frames(float seconds) {
    Harness::Options o;
    o.frameSeconds = seconds;
    return o;
}

}  // namespace

TEST(FirstGame, TheVeryFirstStartResetsOnceAndWaitsAwayFromThePlant) {
    Harness h;
    h.frames(1);
    EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME), 1);
    EXPECT_EQ(Bank::instance->CurrentTotal(), FirstGame::StartingMoney);
    // -1 means no region is connected yet; pressing the start button moves it to 0.
    EXPECT_EQ(SubstationsControl::instance->CurrentSubstationIndex, -1);
    for (const char* key : {StringKeys::TUTORIAL_PASSED_THIEVES, StringKeys::TUTORIAL_PASSED_POWER_HANDLE,
                            StringKeys::TUTORIAL_PASSED_UNLOCK_REGION, StringKeys::TUTORIAL_PASSED_MIND_REGION}) {
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
        // The fallback of -1 differs from the expected 0, so a missing key cannot pass for a
        // stored zero.
        EXPECT_EQ(Preferences::GetInt(key, -1), 0) << key;
    }
    EXPECT_FALSE(FirstGame::instance->NotificationSystem->enabled());
    EXPECT_EQ(FirstGame::instance->FirstCamera->position(), FirstGame::CameraAwayPosition);
    EXPECT_EQ(Requested(), std::vector<TutorialName>{TutorialName::PreIntro});
    // The intro is the one subscriber of the reset, and it was raised once: the money was not given twice.
    EXPECT_EQ(GameManager::FullReset.Count(), 1u);
    h.advance(0.5);
    EXPECT_EQ(FirstGame::instance->FirstCamera->position(), FirstGame::CameraAwayPosition);
    EXPECT_TRUE(h.shown("FirstStartButton"));
    // The guide greets the player a second after the start.
    EXPECT_FALSE(h.shown("TutorialPanel"));
    // Brings the time to about 1.1 s, just past the one-second delay of the greeting.
    h.advance(0.6);
    EXPECT_TRUE(h.shown("TutorialPanel"));
}

// With frames of 0.3 s the glide's last step short of the end is at 0.9 of the way.
TEST(FirstGame, TheOpeningGlideEndsExactlyOnTheCamerasPlace) {
    for (float frame : {0.3f, 1.f / 30, 1.f / 60}) {
        // A new harness for each frame length, so no run starts from the camera place or tutorial
        // state of the one before.
        Harness h(Frames(frame));
        h.frames(1);
        const zt::Vec3 target = FirstGame::instance->firstCameraTargetPosition;
        UITutorial& panel = *UITutorial::instance;
        // The single click below has to close the panel, so the text is given up to 30 s to finish
        // typing first.
        ASSERT_TRUE(h.advanceUntil([&] { return panel.PanelShown() && panel.FinishedTyping(); }, 30));
        EXPECT_EQ(FirstGame::instance->FirstCamera->position(), FirstGame::CameraAwayPosition);
        panel.OnTutorialPanelClicked();
        EXPECT_FALSE(h.shown("TutorialPanel"));
        h.advance(1.5);
        // Compared exactly: with 0.3 s frames the steps fall at 0.3, 0.6, 0.9 and 1.2 s, so the
        // last one has to be held at the target.
        EXPECT_EQ(FirstGame::instance->FirstCamera->position(), target) << "frame " << frame;
        EXPECT_TRUE(WasRequested(TutorialName::Intro));
    }
}

TEST(FirstGame, TheStartButtonSwitchesThePlantOnAndRegionOneEarns) {
    Harness h;
    h.frames(1);
    ASSERT_TRUE(h.press("FirstStartButton"));
    EXPECT_FALSE(h.shown("FirstStartButton"));
    auto& plant = *ElectricityManagement::instance;
    auto& control = *SubstationsControl::instance;
    Substation& region1 = *control.Substations[0];
    EXPECT_EQ(plant.CurrentUpgradeLevel, 1);
    EXPECT_EQ(plant.CurrentProduction(), plant.BaseProduction);
    EXPECT_EQ(plant.PlusProduction, plant.CurrentProduction());
    EXPECT_EQ(plant.NextUpgradeCost, plant.BaseCost);
    EXPECT_EQ(control.CurrentSubstationIndex, 0);
    EXPECT_TRUE(region1.InNetwork());
    EXPECT_TRUE(region1.Unlocked());
    EXPECT_EQ(region1.distribution->OnCounts, 1);
    // With a single distribution switched on, the region's income equals the plant's production,
    // and as the only connected region it makes up the total.
    EXPECT_EQ(region1.CurrentIncome(), plant.CurrentProduction());
    EXPECT_EQ(control.TotalIncome, plant.CurrentProduction());
    EXPECT_TRUE(WasRequested(TutorialName::SecondIntro));

    const double before = Bank::instance->CurrentTotal();
    h.advance(3);
    // The tolerance of one second's production accepts gains from two to four times
    // BaseProduction, so the exact moment of a payment does not matter.
    EXPECT_NEAR(Bank::instance->CurrentTotal() - before, 3 * plant.BaseProduction, plant.BaseProduction);
    // The intro's first upgrade can be bought at once: the upgrade buttons need more money than the price.
    EXPECT_GT(FirstGame::StartingMoney, plant.BaseCost);
}

TEST(FirstGame, AReloadStartsANewFirstGameWithOnlyTheNewScenesSubscribers) {
    Harness h;
    h.frames(1);
    h.advance(5);
    // Moves the balance away from the starting sum; otherwise the check after the reload would
    // pass even without a reset.
    Bank::instance->TakeFromBank(1000);
    h.load("GameScene");
    h.frames(1);
    // Static events outlive a scene. Subscribers left over from the old one would make this 2, and
    // the upgrade event's count below 8.
    EXPECT_EQ(GameManager::FullReset.Count(), 1u);
    EXPECT_EQ(Bank::instance->CurrentTotal(), FirstGame::StartingMoney);
    // The new scene's regions controller, HUD progress-bar step and the laboratory's two inventions.
    EXPECT_EQ(ElectricityManagement::UpgradeEvent.Count(), 4u);
    EXPECT_EQ(SubstationsControl::instance->CurrentSubstationIndex, -1);
    EXPECT_EQ(SubstationsControl::instance->Substations[0]->distribution->OnCounts, 0);
    ASSERT_TRUE(h.press("FirstStartButton"));
    EXPECT_EQ(SubstationsControl::instance->Substations[0]->distribution->OnCounts, 1);
}

TEST(FirstGame, ALaterGameHidesTheFirstRunAndRunsTheFourSecondLoadingBar) {
    // No scene yet: the preference and the save must be stored before the game reads them at its
    // start.
    Harness h(Harness::WithoutScene());
    Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    Data saved;
    saved.UpgradeLevelPowerPlant = 1;
    ASSERT_TRUE(SaveSystem::SaveOnShutDown(saved, 0));
    h.load("GameScene");
    h.frames(1);
    EXPECT_FALSE(h.shown("FirstStartButton"));
    EXPECT_FALSE(h.shown("TutorialPanel"));
    EXPECT_LT(Bank::instance->CurrentTotal(), FirstGame::StartingMoney);  // no reset
    EXPECT_TRUE(Preferences::HasKey(StringKeys::TIME_TRAVELER));
    // Stops about 0.2 s short of the four seconds, and the next step ends about 0.2 s past them,
    // so the bar's length is pinned from both sides.
    h.advance(3.8);
    EXPECT_LT(UILoading::instance->LoadLerpValue(), 1.f);
    h.advance(0.4);
    EXPECT_GE(UILoading::instance->LoadLerpValue(), 1.f);
}

TEST(FirstGame, ATimeJumpIsReadOnceAndCleared) {
    Harness h(Harness::WithoutScene());
    Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    // Set before the load so the starting scene finds the mark. It must be back at 0 after one
    // frame, or the next start would take it for a new jump.
    Preferences::SetInt(StringKeys::TIME_TRAVELER, 1);
    h.load("GameScene");
    h.frames(1);
    EXPECT_EQ(Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
}
