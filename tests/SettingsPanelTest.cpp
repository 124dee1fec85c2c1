#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/GameReset.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/ElectricityManagement.h"
#include "platform/Button.h"
#include "platform/Clipboard.h"
#include "platform/EventSystem.h"
#include "platform/Preferences.h"
#include "platform/RecordingAudio.h"
#include "platform/RectTransform.h"
#include "sim/DebugActions.h"
#include "sim/Harness.h"
#include "tests/SampleRecords.h"
#include "tests/UiGame.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"
#include "ui/UISettings.h"

namespace {

zt::Color Colour(const Harness& h, const std::string& button) { return h.button(button)->normalColor; }
bool SameColour(zt::Color a, zt::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(SettingsPanel, TheGearOpensItItsButtonsChangeTheSettingsAndEscapeClosesIt) {
    Harness h;
    StartPlant(h);
    zt::RecordingAudio heard;
    ASSERT_FALSE(h.shown("SettingsPanel"));
    ASSERT_TRUE(h.press("SettingsBtn"));
    ASSERT_TRUE(h.shown("SettingsPanel"));
    EXPECT_EQ(h.text("EffectsVolumeText"), "80%");

    const struct {
        const char* press;
        int times;
        const char* text;
        const char* shows;
    } steps[] = {
        {"EffectsVolumeDown", 3, "EffectsVolumeText", "50%"}, {"EffectsVolumeUp", 9, "EffectsVolumeText", "100%"},
        {"AmbienceVolumeDown", 9, "AmbienceVolumeText", "0%"}, {"MuteButton", 1, "MuteButton", "SOUND OFF"},
        {"MuteButton", 2, "MuteButton", "SOUND OFF"},
    };
    for (const auto& s : steps) {
        for (int i = 0; i < s.times; ++i) ASSERT_TRUE(h.press(s.press)) << s.press;
        EXPECT_EQ(h.text(s.text), s.shows) << s.press;
    }
    EXPECT_FLOAT_EQ(heard.effectsVolume, 1);
    EXPECT_FLOAT_EQ(heard.ambienceVolume, 0);
    EXPECT_TRUE(heard.muted);

    Money(2'500'000);
    ASSERT_TRUE(h.press("NotationScientific"));
    EXPECT_EQ(h.text("UICurrentTotal"), "2.50e6");
    EXPECT_TRUE(SameColour(Colour(h, "NotationScientific"), Colour(h, "FrameRate60")));  // both chosen
    EXPECT_FALSE(SameColour(Colour(h, "NotationLetters"), Colour(h, "NotationScientific")));
    ASSERT_TRUE(h.press("FrameRate30"));
    EXPECT_EQ(Settings::frameRate(), 30);
    ASSERT_TRUE(h.press("NotationLetters"));
    EXPECT_EQ(h.text("UICurrentTotal"), "2.50M");

    UIManager::instance->CloseAllPanels();  // what Esc does
    EXPECT_FALSE(h.shown("SettingsPanel"));
    ASSERT_TRUE(h.press("SettingsBtn"));
    ASSERT_TRUE(h.press("SettingsBtn"));
    EXPECT_FALSE(h.shown("SettingsPanel"));
}

TEST(SettingsPanel, CopyAndPasteMoveTheGameThroughTheClipboard) {
    std::string copied;
    {
        Harness h(Harness::WithoutScene());
        LoadLaterGame(h, LateGameRecord());
        h.advance(6);
        ASSERT_TRUE(h.press("SettingsBtn"));
        ASSERT_TRUE(h.press("CopySaveButton"));
        EXPECT_NE(h.text("SettingsMessage").find("on the clipboard"), std::string::npos) << h.text("SettingsMessage");
        copied = *zt::Clipboard::Text();
    }
    Harness h(Harness::WithoutScene());
    LoadLaterGame(h, RegionOneSave());
    h.advance(6);
    zt::Clipboard::SetText("no save at all");
    ASSERT_TRUE(h.press("SettingsBtn"));
    ASSERT_TRUE(h.press("PasteSaveButton"));
    EXPECT_NE(h.text("SettingsMessage").find("not a Zentoria save"), std::string::npos) << h.text("SettingsMessage");
    h.frames(2);
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, RegionOneSave().UpgradeLevelPowerPlant);

    zt::Clipboard::SetText(copied);
    ASSERT_TRUE(h.press("PasteSaveButton"));
    h.frames(2);
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, LateGameRecord().UpgradeLevelPowerPlant);
    EXPECT_FALSE(h.shown("SettingsPanel"));  // the game started again from the pasted save
}

TEST(SettingsPanel, ResetAsksFirstThenStartsAFirstGameKeepingTheSaveAndTheSettings) {
    Harness h(Harness::WithoutScene());
    LoadLaterGame(h, RegionOneSave());
    h.advance(6);
    Settings::SetNotation(Settings::Notation::Scientific);
    ASSERT_TRUE(h.press("SettingsBtn"));
    ASSERT_TRUE(h.press("ResetGameButton"));
    ASSERT_TRUE(h.shown("ResetQuestion"));
    ASSERT_TRUE(h.press("ResetCancelButton"));
    EXPECT_FALSE(h.shown("ResetQuestion"));
    EXPECT_TRUE(std::filesystem::exists(SaveSystem::SaveFile()));

    ASSERT_TRUE(h.press("ResetGameButton"));
    ASSERT_TRUE(h.press("ResetConfirmButton"));
    h.frames(2);
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::FIRST_GAME), 1);
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SaveFile()));
    std::filesystem::path kept;
    for (auto& e : std::filesystem::directory_iterator(h.dataDir()))
        if (e.path().filename().string().rfind("zt.save.before-reset-", 0) == 0) kept = e.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(*SaveSystem::TryLoadPlayer(kept).data, RegionOneSave());
    EXPECT_EQ(Settings::notation(), Settings::Notation::Scientific);
    // The new first game plays from the start, and its first save does not bring the old game back.
    h.advance(3);
    EXPECT_TRUE(h.press("FirstStartButton"));
}

// Opened before the first game's START is pressed, the panel lies above the START button on every screen.
TEST(SettingsPanel, OpenedBeforeTheFirstStartItLiesAboveTheStartButton) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Harness::Options options;
        options.screenWidth = width;
        options.screenHeight = height;
        Harness h(options);
        h.frames(2);
        DebugActions::SkipTutorials();
        h.frames(1);
        ASSERT_TRUE(h.shown("FirstStartButton"));
        ASSERT_TRUE(h.press("SettingsBtn"));
        for (const char* row : {"ResetGameButton", "CopySaveButton", "PasteSaveButton"}) {
            const zt::Rect r = h.find(row)->GetComponent<zt::RectTransform>()->ScreenRect();
            const auto hits = zt::EventSystem::RaycastAll(r.Center());
            ASSERT_FALSE(hits.empty()) << row;
            EXPECT_EQ(hits.front(), h.find(row)) << row;
        }
    }
}

}  // namespace
