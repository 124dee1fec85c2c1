#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "economy/Bank.h"
#include "platform/Preferences.h"
#include "platform/RecordingAudio.h"
#include "platform/TextFile.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"
#include "tests/UiGame.h"
#include "ui/AbbrevationUtility.h"
#include "ui/Settings.h"
#include "ui/UIUpgrade.h"

namespace {

using Notation = Settings::Notation;

TEST(Settings, BothNotationsAtTheirThresholds) {
    const struct {
        double amount;
        const char* letters;
        const char* scientific;
    } cases[] = {
        {0, "0.0", "0.0"},
        {999.94, "999.9", "999.9"},
        {999.96, "1000.0", "1000.0"},  // still below a thousand: no suffix, no exponent
        {1'000, "1K", "1.00e3"},
        {1'999, "1.9K", "1.99e3"},
        {12'345, "12.3K", "1.23e4"},
        {999'999, "999.9K", "9.99e5"},
        {1e6, "1M", "1.00e6"},
        {1'050'000, "1M", "1.05e6"},
        {1e9, "1B", "1.00e9"},
        {2.5e12, "2.50T", "2.50e12"},
        {1e15, "1q", "1.00e15"},
        {1.23e15, "1.23q", "1.23e15"},
        {1e18, "1Q", "1.00e18"},
        {-500, "-500.0", "-500.0"},
        {-5'500, "-6K", "-5.50e3"},
        {std::numeric_limits<double>::infinity(), "Infinity", "Infinity"},
        {std::nan(""), "NaN", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.amount, Notation::Letters), c.letters) << c.amount;
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.amount, Notation::Scientific), c.scientific) << c.amount;
    }
}

TEST(Settings, TheChosenNotationReachesTheScreenAtOnceAndSurvivesARestart) {
    Harness h;
    StartPlant(h);
    Money(1'500'000);
    ASSERT_EQ(h.text("UICurrentTotal"), "1.50M");
    ASSERT_FALSE(Settings::Set("notation", "scientific"));
    EXPECT_EQ(h.text("UICurrentTotal"), "1.50e6");
    EXPECT_EQ(h.text("TEXT_Region02_UNLOCK"), AbbrevationUtility::AbbreviateNumber(UIUpgrade::instance->Region02UnlockPrice, Notation::Scientific));
    h.restart();
    EXPECT_EQ(Settings::notation(), Notation::Scientific);
    EXPECT_EQ(StateDump::Capture()["settings"]["notation"], "scientific");
}

// The notation is asked for by every amount written; it follows every way its preference can change.
TEST(Settings, TheNotationFollowsEveryChangeOfItsPreference) {
    Harness h;
    EXPECT_EQ(Settings::notation(), Notation::Letters);
    zt::Preferences::SetString(Settings::NOTATION, "scientific");
    EXPECT_EQ(Settings::notation(), Notation::Scientific);
    zt::Preferences::DeleteKey(Settings::NOTATION);
    EXPECT_EQ(Settings::notation(), Notation::Letters);
    Settings::SetNotation(Notation::Scientific);
    EXPECT_EQ(Settings::notation(), Notation::Scientific);
    zt::Preferences::DeleteAll();
    EXPECT_EQ(Settings::notation(), Notation::Letters);
    zt::TextFile::Replace(zt::Preferences::FilePath(), "{\"SettingNotation\": \"scientific\"}\n");
    zt::Preferences::Reload();
    EXPECT_EQ(Settings::notation(), Notation::Scientific);
}

TEST(Settings, SoundSettingsReachTheSoundAndSurviveARestart) {
    Harness h;
    zt::RecordingAudio heard;
    ASSERT_FALSE(Settings::Set("effects", "0.25"));
    ASSERT_FALSE(Settings::Set("ambience", "0"));
    ASSERT_FALSE(Settings::Set("mute", "on"));
    ASSERT_FALSE(Settings::Set("fps", "30"));
    EXPECT_FLOAT_EQ(heard.effectsVolume, 0.25f);
    EXPECT_FLOAT_EQ(heard.ambienceVolume, 0);
    EXPECT_TRUE(heard.muted);
    h.restart();
    EXPECT_FLOAT_EQ(Settings::effectsVolume(), 0.25f);
    EXPECT_EQ(Settings::frameRate(), 30);
    EXPECT_TRUE(Settings::muted());
}

TEST(Settings, UnusableValuesAreRefusedWhenSetAndReadAsDefaultsWhenStored) {
    Harness h;
    const struct {
        const char* name;
        const char* value;
        const char* says;
    } refused[] = {
        {"notation", "roman", "\"letters\" or \"scientific\""}, {"fps", "45", "30 or 60"},
        {"effects", "1.5", "from 0 to 1"},                      {"ambience", "loud", "from 0 to 1"},
        {"mute", "yes", "\"on\" or \"off\""},                   {"brightness", "1", "notation, fps"},
    };
    for (const auto& c : refused) {
        auto error = Settings::Set(c.name, c.value);
        ASSERT_TRUE(error) << c.name;
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
    }
    EXPECT_EQ(StateDump::Capture()["settings"],
              (nlohmann::ordered_json{{"notation", "letters"}, {"fps", 60}, {"effectsVolume", 0.8}, {"ambienceVolume", 0.6}, {"muted", false},
                                      {"analytics", true}}));

    // Values written into the preference file by hand.
    zt::Preferences::SetString(Settings::NOTATION, "roman");
    zt::Preferences::SetInt(Settings::FRAME_RATE, 45);
    zt::Preferences::SetFloat(Settings::EFFECTS_VOLUME, 7);
    zt::Preferences::SetString(Settings::AMBIENCE_VOLUME, "quiet");
    EXPECT_EQ(Settings::notation(), Notation::Letters);
    EXPECT_EQ(Settings::frameRate(), 60);
    EXPECT_FLOAT_EQ(Settings::effectsVolume(), 1);
    EXPECT_FLOAT_EQ(Settings::ambienceVolume(), Settings::DefaultAmbienceVolume);
}

TEST(Settings, AScriptSetsThemAndAMalformedSettingStopsItBeforeItPlays) {
    Harness h;
    std::istringstream good("setting notation scientific\nsetting mute on\n");
    std::ostringstream notes;
    ScriptRunner::Run(h, ScriptRunner::Parse(good), notes);
    EXPECT_EQ(Settings::notation(), Notation::Scientific);
    EXPECT_TRUE(Settings::muted());
    std::istringstream bad("setting mute off\nsetting fps 45\n");
    try {
        ScriptRunner::Parse(bad);
        FAIL() << "accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(std::string(e.what()).find("30 or 60"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Settings::muted());
}

}  // namespace
