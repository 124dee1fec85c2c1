#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boost/BuildingTap.h"
#include "boost/CarStation.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "hazards/Robbery.h"
#include "hazards/Voltammeter.h"
#include "platform/Audio.h"
#include "platform/RecordingAudio.h"
#include "scene/Balance.h"
#include "sim/Harness.h"
#include "tests/UiGame.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {

using Cues = std::vector<std::string>;

TEST(SoundCues, APowerPlantPurchaseClicksRingsTheTillAndLightsAHouse) {
    Harness h;
    StartPlant(h);
    zt::RecordingAudio heard;
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    Money(1e6);
    heard.Clear();
    ASSERT_TRUE(h.press("PowerPlantUpgradeBtn"));
    EXPECT_EQ(heard.Names(), (Cues{"ButtonClick", "Purchase", "HouseLit"}));
}

TEST(SoundCues, ARegionPurchaseRingsTheTillThenTheFanfare) {
    Harness h;
    StartPlant(h);
    zt::RecordingAudio heard;
    Money(UIUpgrade::instance->Region02UnlockPrice);
    UIManager::instance->ConstraintProduction(false);
    UIUpgrade::instance->Region_02_Unlock();
    EXPECT_EQ(heard.Names(), (Cues{"Purchase", "RegionBought"}));
}

TEST(SoundCues, AChargedCarStationPaysOutWithItsPopUp) {
    Harness h;
    StartPlant(h);
    Money(1e9);
    UIUpgrade::instance->CarStation_01_Upgrade();
    CarStation& station = *UIUpgrade::instance->CarStationOf(1);
    ASSERT_TRUE(station.Unlocked());
    zt::RecordingAudio heard;
    // The income tick pays every second in silence; the station's charge cycle is what rings.
    const double before = Bank::instance->CurrentTotal();
    ASSERT_TRUE(h.advanceUntil([&] { return !heard.cues.empty(); }, 120));
    EXPECT_EQ(heard.Names(), (Cues{"Payout"}));
    EXPECT_GT(Bank::instance->CurrentTotal(), before);
}

TEST(SoundCues, AFireIsHeardWhenItStartsAndItsRepairPutsItOut) {
    Harness h;
    StartPlant(h);
    zt::RecordingAudio heard;
    Voltammeter& cables = *UIUpgrade::instance->Voltammeters[0];
    cables.SetCablesOnFire();
    EXPECT_EQ(heard.Names(), (Cues{"FireStarted"}));
    Money(cables.UpgradeCosts[cables.UpgradeNum] + cables.RepairCosts[cables.UpgradeNum]);
    heard.Clear();
    UIUpgrade::instance->Repair_Cables01();
    EXPECT_EQ(heard.Names(), (Cues{"Purchase", "FireOut"}));
    // Mending cables that do not burn puts out nothing.
    heard.Clear();
    UIUpgrade::instance->Voltammeters[0]->substation->RepairCables();
    EXPECT_EQ(heard.Names(), Cues{});
}

TEST(SoundCues, RestoringASavedGameReplaysItsPurchasesInSilence) {
    Harness h(Harness::WithoutScene());
    zt::RecordingAudio heard;
    Data saved = RegionOneSave();
    saved.UpgradeLevelPowerPlant = 12;
    saved.OnFireRegion01 = true;
    LoadLaterGame(h, saved);
    h.advance(1);
    // The thieves' tutorial of a game saved before it may start typing meanwhile: that is the game
    // speaking now, not the replay.
    Cues replayed = heard.Names();
    std::erase(replayed, "TutorialTyping");
    EXPECT_EQ(replayed, Cues{});
    EXPECT_FALSE(zt::Audio::Hushed());
}

TEST(SoundCues, EveryBoostTapSnapsWithoutAClickAndTheAmbienceSwellsWithTheBoost) {
    Harness h;
    StartPlant(h);
    Money(1e9);
    UIUpgrade::instance->CarStation_01_Upgrade();  // the first boostable building brings the handle
    h.frames(1);
    zt::RecordingAudio heard;
    ASSERT_TRUE(h.press("PowerHandleButton"));
    UIUpgrade::instance->CarStationOf(1)->gameObject().GetComponent<BuildingTap>()->OnTap();
    EXPECT_EQ(heard.Names(), (Cues{"Tap", "Tap"}));
    h.frames(1);
    const float twoTaps = heard.ambience;
    EXPECT_GT(twoTaps, 0.f);
    for (int i = 0; i < 20; ++i) {
        h.press("PowerHandleButton");
        h.frames(1);
    }
    EXPECT_GT(heard.ambience, twoTaps);
    h.advance(10);  // the boost falls back to its base
    EXPECT_FLOAT_EQ(heard.ambience, 0.f);
}

TEST(SoundCues, AThiefIsHeardDrivingUpAndBeingTappedAway) {
    Harness h;
    zt::RecordingAudio heard;
    StartPlant(h);  // a first game sends its first thief to the first pole at once
    EXPECT_EQ(heard.Names(), (Cues{"ButtonClick", "HouseLit", "ThiefArrives"}));
    h.advance(Balance::ThiefArriveSeconds + Robbery::TutorialDelaySeconds);
    heard.Clear();
    ASSERT_TRUE(h.tap("Thief0100"));
    EXPECT_EQ(heard.Names(), (Cues{"ThiefTappedAway"}));
}

}  // namespace
