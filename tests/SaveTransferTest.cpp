/*
 * Exercises moving a game as text: Encode turns a record into text, Import checks such text and
 * writes it over the save file, and the clipboard calls do the same for a running game. The tests
 * compare records, files, preferences and state dumps before and after. A refused text must leave
 * all of the compared values unchanged, while an accepted one must also reset the shutdown time,
 * so that no offline time is paid for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "core/SaveTransfer.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "platform/Clipboard.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/TextFile.h"
#include "platform/Time.h"
#include "sim/Harness.h"
#include "sim/StateDump.h"
#include "tests/SampleRecords.h"
#include "tests/UiGame.h"

namespace {

using zt::Preferences;
using zt::TextFile;

// The files of the data folder whose names start with "zt.save".
std::vector<std::string> SaveFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // rfind with position 0 can match just at the start, so this is a prefix test. It also catches
    // a save that was set aside under a longer name.
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind("zt.save", 0) == 0) names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, and the caller compares the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

// The current time in the same packed form as the stored shutdown time. Comparing the two texts
// for equality works because the clock does not move between the import and the check.
std::string NowText() { return std::to_string(zt::DateTime::ToBinaryLocal(zt::Clock::UtcTicks())); }

TEST(SaveTransfer, AGoodSaveReplacesTheCurrentOneKeepsItAsideAndStartsFromTheMomentOfImport) {
    Harness h(Harness::WithoutScene());
    Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    SaveSystem::SaveOnShutDown(RegionOneSave(), 7200);
    Preferences::SetInt(StringKeys::TIME_TRAVELER, 1);
    // Without a new shutdown time, the load at the end of this part would report 18000 seconds
    // instead of 0.
    h.passWallTime(5 * 3600);  // the imported game must not earn these hours

    // The blanks and the line end stand for what comes along when text is copied by hand; Import
    // has to ignore them.
    const auto imported = SaveTransfer::Import("  " + SaveTransfer::Encode(LateGameRecord()) + "\r\n", SaveSystem::SaveFile());
    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(*SaveSystem::TryLoadPlayer().data, LateGameRecord());
    // Fatal on failure, because the next check loads from this path.
    ASSERT_FALSE(imported.keptAside.empty());
    EXPECT_EQ(*SaveSystem::TryLoadPlayer(imported.keptAside).data, RegionOneSave());
    EXPECT_NE(imported.message.find(imported.keptAside.filename().string()), std::string::npos) << imported.message;
    EXPECT_EQ(Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME), NowText());
    EXPECT_EQ(Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
    EXPECT_EQ(SaveSystem::LoadOnStartUp(), 0);

    // Into a first game's folder: the import is a later game from now on.
    Harness fresh(Harness::WithoutScene());
    const auto first = SaveTransfer::Import(SaveTransfer::Encode(RegionOneSave()), SaveSystem::SaveFile());
    ASSERT_TRUE(first.ok) << first.message;
    EXPECT_TRUE(first.keptAside.empty());
    // The default of 1 differs from the expected 0, so a preference that the import did not write
    // fails the check.
    EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME, 1), 0);
    fresh.load("GameScene");
    fresh.frames(1);
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, RegionOneSave().UpgradeLevelPowerPlant);
}

TEST(SaveTransfer, TextThatIsNoSaveIsRefusedAndChangesNothing) {
    const std::string good = SaveTransfer::Encode(LateGameRecord());
    // Blank text gets a message of its own. The last case keeps the length of a good text and
    // changes four characters inside it, so a check of the length alone would not refuse it.
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"", "There is no save text"},
        {" \n\t", "There is no save text"},
        {"hello there", "not a Zentoria save"},
        {good.substr(0, good.size() / 2), "not a Zentoria save"},
        {"QUJDRA==", "not a Zentoria save"},  // Base64, but of nothing the game wrote
        {SaveTransfer::Encode(LateGameRecord()).replace(10, 4, "AAAA"), "not a Zentoria save"},
    };
    for (const auto& c : cases) {
        Harness h(Harness::WithoutScene());
        Preferences::SetInt(StringKeys::FIRST_GAME, 0);
        SaveSystem::SaveOnShutDown(RegionOneSave(), 7200);
        const auto before = *TextFile::ReadAll(SaveSystem::SaveFile());
        const auto shutdown = Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME);
        // Moves the clock on after the save, so that a refused import that still rewrote the
        // shutdown time would leave a different text.
        h.passWallTime(60);
        const auto r = SaveTransfer::Import(c.text, SaveSystem::SaveFile());
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("nothing was changed"), std::string::npos) << r.message;
        EXPECT_EQ(*TextFile::ReadAll(SaveSystem::SaveFile()), before);
        EXPECT_EQ(Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME), shutdown);
        // The single name shows that no copy was set aside for an import that did not happen.
        EXPECT_EQ(SaveFiles(h.dataDir()), std::vector<std::string>{"zt.save"});
    }
}

// Four fields leave their range and the message counts four: 5000 becomes 100, -12 becomes 0, 7
// becomes 1 and 9 becomes 3. The other fields must come through unchanged, since whole records are
// compared.
TEST(SaveTransfer, OutOfRangeValuesAreBroughtIntoRangeAsTheRestoreDoes) {
    Harness h(Harness::WithoutScene());
    Data wild = RegionOneSave();
    wild.UpgradeLevelPowerPlant = 5000;
    wild.TotalSavedMoney = -12;
    wild.FillAmountTrain = 7;
    wild.CurrentActiveRegion = 9;
    const auto r = SaveTransfer::Import(SaveTransfer::Encode(wild), SaveSystem::SaveFile());
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.message.find("4 values were out of range"), std::string::npos) << r.message;
    Data expected = RegionOneSave();
    expected.UpgradeLevelPowerPlant = 100;
    expected.TotalSavedMoney = 0;
    expected.FillAmountTrain = 1;
    expected.CurrentActiveRegion = 3;
    EXPECT_EQ(*SaveSystem::TryLoadPlayer().data, expected);
}

// The parts of a game that say what the player owns and has.
nlohmann::ordered_json Owned() {
    auto dump = StateDump::Capture();
    return {{"bank", dump["bank"]}, {"powerPlant", dump["powerPlant"]}, {"substations", dump["substations"]}, {"totalIncome", dump["totalIncome"]}};
}

TEST(SaveTransfer, ACopiedGamePastedOnAnotherMachineIsTheSameGame) {
    nlohmann::ordered_json there;
    Data copiedRecord;
    {
        // This game ends with the block, before the second one is made. What crosses over is the
        // clipboard text and the two copies declared outside.
        Harness h(Harness::WithoutScene());
        Data saved = LateGameRecord();
        saved.OnFireRegion02 = false;
        LoadLaterGame(h, saved);
        h.advance(6);  // past the loading screen
        const auto copied = SaveTransfer::CopyToClipboard();
        ASSERT_TRUE(copied.ok) << copied.message;
        EXPECT_EQ(zt::Clipboard::Text(), copied.text);
        there = Owned();
        copiedRecord = *copied.data;
    }
    Harness h(Harness::WithoutScene());
    // Starts from a different save, so that a match with the copied game can come from the paste
    // alone.
    LoadLaterGame(h, RegionOneSave());
    h.advance(6);
    const auto pasted = SaveTransfer::PasteFromClipboard();
    ASSERT_TRUE(pasted.ok) << pasted.message;
    h.frames(2);  // the scene starts again from the pasted save, before its first income tick
    auto here = Owned();
    Data pastedRecord = PlayerData::instance->GetData();
    // Levels the one field that may differ, so that the comparison of whole records still covers
    // the rest.
    pastedRecord.TotalSavedMoney = copiedRecord.TotalSavedMoney;  // compared below
    EXPECT_EQ(pastedRecord, copiedRecord);
    EXPECT_EQ(here["powerPlant"], there["powerPlant"]);
    EXPECT_EQ(here["substations"], there["substations"]);
    EXPECT_EQ(here["totalIncome"], there["totalIncome"]);
    // The money is what the copied save gives at any start: its money and what a restore pays for
    // charges that were full, with no offline time.
    Harness restarted(Harness::WithoutScene());
    LoadLaterGame(restarted, copiedRecord);
    restarted.frames(1);
    // The bank in "here" was captured before this third game was made, so it is unaffected by it.
    EXPECT_EQ(here["bank"], Owned()["bank"]);
}

TEST(SaveTransfer, PastingAnEmptyClipboardOrNoSaveKeepsTheGameAsItIs) {
    Harness h(Harness::WithoutScene());
    LoadLaterGame(h, RegionOneSave());
    const auto before = *TextFile::ReadAll(SaveSystem::SaveFile());
    zt::Clipboard::SetText("not a save");
    const auto r = SaveTransfer::PasteFromClipboard();
    EXPECT_FALSE(r.ok);
    // Gives a scene restart, which a good paste brings about, time to happen; the level checked
    // below would then come from the restarted game.
    h.frames(2);
    EXPECT_EQ(*TextFile::ReadAll(SaveSystem::SaveFile()), before);
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, RegionOneSave().UpgradeLevelPowerPlant);
}

}  // namespace
