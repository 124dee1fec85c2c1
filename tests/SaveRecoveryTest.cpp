/*
 * Checks how the game starts when its save is damaged, missing or replaced by a folder, and how it
 * goes on saving afterwards. LoadPlayerOrRecover tries zt.save, then zt.save.bak, then reports a
 * new game; a save that cannot be read is renamed and not deleted, so the tests look for the
 * renamed file as well as at the returned source and message. The fixture collects warnings from
 * the log, because some of these problems are told only there. The last test covers Data::Clamp,
 * which brings values that do read but make no sense into range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Data.h"
#include "core/SaveSystem.h"
#include "platform/LocalEventFile.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/TextFile.h"
#include "platform/Time.h"
#include "tests/SampleRecords.h"
#include "tests/TempDataFolder.h"

using zt::TextFile;

namespace {

// Supplies an empty data folder, a record of the warnings logged during the test and a search for
// saves set aside.
class SaveRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        zt::Log::SetEchoLevel(zt::LogType::Exception);
        // The handler is registered under this and captures it, so TearDown must remove it before
        // the fixture is destroyed; otherwise a later message would call into a dead object. The
        // raised echo level does not keep warnings from reaching the handler.
        zt::Log::messageReceived.Add(this, [this](const std::string& m, const std::string&, zt::LogType t) {
            if (t == zt::LogType::Warning) warnings.push_back(m);
        });
    }
    void TearDown() override {
        zt::Log::messageReceived.Remove(this);
        zt::Log::SetEchoLevel(zt::LogType::Log);
    }
    std::vector<std::filesystem::path> CorruptFiles() const {
        std::vector<std::filesystem::path> found;
        for (auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().filename().string().rfind("zt.save.corrupt-", 0) == 0) found.push_back(e.path());
        return found;
    }
    TempDataFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(SaveRecoveryTest, GoodSaveLoadsWithoutAMessage) {
    SaveSystem::SavePlayer(LateGameRecord());
    auto r = SaveSystem::LoadPlayerOrRecover();
    ASSERT_TRUE(r.data);
    EXPECT_EQ(*r.data, LateGameRecord());
    EXPECT_EQ(r.source, SaveSystem::Source::Save);
    EXPECT_EQ(r.message, "");
}

// Two saves put the older record into the backup, so the value of the money tells which of the two
// files was loaded.
TEST_F(SaveRecoveryTest, BadSaveIsMovedAsideAndTheBackupTakesItsPlace) {
    Data older = LateGameRecord();
    older.TotalSavedMoney = 10;
    SaveSystem::SavePlayer(older);
    SaveSystem::SavePlayer(LateGameRecord());
    auto good = TextFile::ReadAll(folder / "zt.save");
    // An empty file, one cut to a third, and one with a character in front that shifts the Base64
    // groups by one.
    for (std::string bad : {std::string(), good->substr(0, good->size() / 3), std::string("x") + *good}) {
        SCOPED_TRACE(bad.size());
        TextFile::Replace(folder / "zt.save", bad);
        auto r = SaveSystem::LoadPlayerOrRecover();
        ASSERT_TRUE(r.data);
        EXPECT_EQ(*r.data, older);
        // The backup is the source in each of the three passes, so restoring it has to leave
        // zt.save.bak in place for the next one.
        EXPECT_EQ(r.source, SaveSystem::Source::Backup);
        EXPECT_EQ(r.message, SaveSystem::BackupRestoredMessage);
        // The next start finds the backup in place, and the bad file is kept untouched.
        EXPECT_EQ(*SaveSystem::TryLoadPlayer().data, older);
        auto aside = CorruptFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TextFile::ReadAll(aside[0]), bad);
        // Cleared so that the count of one holds again in the next pass.
        std::filesystem::remove(aside[0]);
    }
    EXPECT_FALSE(warnings.empty());
}

TEST_F(SaveRecoveryTest, NothingUsableStartsANewGameWithTheReason) {
    auto none = SaveSystem::LoadPlayerOrRecover();
    EXPECT_FALSE(none.data);
    EXPECT_EQ(none.source, SaveSystem::Source::NewGame);
    EXPECT_EQ(none.message, SaveSystem::NoSaveMessage);

    // With both files bad the message has to differ from the one for a first start: a save was
    // there and is lost.
    TextFile::Replace(folder / "zt.save", "garbage");
    TextFile::Replace(folder / "zt.save.bak", "more garbage");
    auto lost = SaveSystem::LoadPlayerOrRecover();
    EXPECT_FALSE(lost.data);
    EXPECT_EQ(lost.message, SaveSystem::SaveLostMessage);
    // Only the save is moved aside; the unreadable backup stays under its own name.
    EXPECT_EQ(CorruptFiles().size(), 1u);
    EXPECT_EQ(TextFile::ReadAll(folder / "zt.save.bak"), "more garbage");

    // A new game's first save does not take the bad file for a good one to back up.
    SaveSystem::SavePlayer(LateGameRecord());
    EXPECT_EQ(TextFile::ReadAll(folder / "zt.save.bak"), "more garbage");
    // Now the save being replaced is a good one, so it may take the place of the bad backup.
    SaveSystem::SavePlayer(LateGameRecord());
    EXPECT_TRUE(SaveSystem::TryLoadPlayer(folder / "zt.save.bak"));
}

// A folder under the save's name reads as nothing at all to a plain stream: it must count as a save that
// cannot be read, be kept whole under another name, and leave the place free for the next save.
TEST_F(SaveRecoveryTest, FolderInThePlaceOfTheSaveIsKeptAsideWhole) {
    for (bool withBackup : {false, true}) {
        SCOPED_TRACE(withBackup);
        // Writes straight to the backup's path, because zt.save itself is about to be a folder.
        if (withBackup) SaveSystem::SavePlayer(LateGameRecord(), folder / "zt.save.bak");
        std::filesystem::create_directory(folder / "zt.save");
        TextFile::Replace(folder / "zt.save" / "notes.txt", "the player's own");
        warnings.clear();

        auto r = SaveSystem::LoadPlayerOrRecover();
        EXPECT_EQ(r.source, withBackup ? SaveSystem::Source::Backup : SaveSystem::Source::NewGame);
        EXPECT_EQ(r.message, withBackup ? SaveSystem::BackupRestoredMessage : SaveSystem::SaveLostMessage);
        EXPECT_EQ(r.data.has_value(), withBackup);
        auto aside = CorruptFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TextFile::ReadAll(aside[0] / "notes.txt"), "the player's own");
        ASSERT_FALSE(warnings.empty());
        // The system's own wording for reading a folder shows that the cause was recognised and
        // not taken for an empty file.
        EXPECT_NE(warnings[0].find("Is a directory"), std::string::npos) << warnings[0];

        SaveSystem::SavePlayer(LateGameRecord());
        EXPECT_EQ(*SaveSystem::TryLoadPlayer().data, LateGameRecord());
        std::filesystem::remove_all(aside[0]);
        // Frees the name so that the next pass can create a folder there again.
        std::filesystem::remove(folder / "zt.save");
    }
}

// A folder where the backup goes does not stop the game saving, and is left as it is.
TEST_F(SaveRecoveryTest, FolderInThePlaceOfTheBackupDoesNotStopTheSave) {
    std::filesystem::create_directory(folder / "zt.save.bak");
    TextFile::Replace(folder / "zt.save.bak" / "notes.txt", "the player's own");
    Data older = LateGameRecord();
    older.TotalSavedMoney = 10;
    SaveSystem::SavePlayer(older);
    // The first save had nothing to back up; this one wants to write the backup and meets the
    // folder. Failing to keep a backup costs a warning, not the save itself.
    EXPECT_NO_THROW(SaveSystem::SavePlayer(LateGameRecord()));
    EXPECT_EQ(*SaveSystem::TryLoadPlayer().data, LateGameRecord());
    EXPECT_EQ(TextFile::ReadAll(folder / "zt.save.bak" / "notes.txt"), "the player's own");
    EXPECT_FALSE(warnings.empty());
}

// A folder where one of the game's own files goes, or where that file's temporary copy goes, does not
// stop the game writing it: the folder is kept whole under another name, the log says so and where, and
// the file is written in its place, at the start and at any later write alike.
TEST_F(SaveRecoveryTest, FolderInThePlaceOfAFileTheGameWritesIsMovedAsideWhole) {
    // One file the game writes: the name where the folder is put, the call that writes the file,
    // and a check that reads it back.
    struct Case {
        std::string folderName;
        std::function<void()> write;
        std::function<bool()> written;
    };
    // The order matters: after the case for prefs.json.tmp or zt.save.tmp the real file exists,
    // and a folder could no longer be created under its name. The preference values differ, 7 and
    // then 8, so the second case cannot pass on what the first one stored.
    const Case cases[] = {
        {"prefs.json", [] { zt::Preferences::SetInt("Kept", 7); },
         [] { zt::Preferences::Reload(); return zt::Preferences::GetInt("Kept") == 7; }},
        {"prefs.json.tmp", [] { zt::Preferences::SetInt("Kept", 8); },
         [] { zt::Preferences::Reload(); return zt::Preferences::GetInt("Kept") == 8; }},
        {"zt.save", [] { SaveSystem::SavePlayer(LateGameRecord()); },
         [] { return SaveSystem::TryLoadPlayer().data == LateGameRecord(); }},
        {"zt.save.tmp", [] { SaveSystem::SavePlayer(LateGameRecord()); },
         [] { return SaveSystem::TryLoadPlayer().data == LateGameRecord(); }},
        {zt::LocalEventFile::FileName, [] { zt::LocalEventFile::Append("progression", "Region02", "bought"); },
         [] { return TextFile::ReadAll(zt::LocalEventFile::Path()).value_or("").find("Region02") != std::string::npos; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderName);
        std::filesystem::create_directory(folder / c.folderName);
        TextFile::Replace(folder / c.folderName / "notes.txt", "the player's own");
        warnings.clear();
        EXPECT_NO_THROW(c.write());
        EXPECT_TRUE(c.written());
        std::vector<std::filesystem::path> aside;
        // With ".folder-" in the prefix, the search for prefs.json does not pick up a folder set
        // aside from prefs.json.tmp.
        for (auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().filename().string().rfind(c.folderName + ".folder-", 0) == 0) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TextFile::ReadAll(aside[0] / "notes.txt"), "the player's own");
        const std::string says = "A folder stood in the place of " + (folder / c.folderName).string();
        // Searches the collected warnings because a write may log others besides this one, in an
        // order the test does not fix.
        const auto told = std::find_if(warnings.begin(), warnings.end(),
                                       [&](const std::string& w) { return w.find(says) != std::string::npos; });
        ASSERT_NE(told, warnings.end()) << ::testing::PrintToString(warnings);
        EXPECT_NE(told->find("kept whole as " + aside[0].string()), std::string::npos) << *told;
        std::filesystem::remove_all(aside[0]);
    }
}

TEST_F(SaveRecoveryTest, SecondBadSaveInTheSameSecondGetsItsOwnName) {
    SaveSystem::SavePlayer(LateGameRecord());
    SaveSystem::SavePlayer(LateGameRecord());
    // Stops the clock at the present moment, so both files are set aside at the same time and a
    // name made from the time alone would collide.
    zt::Clock::UseManual(zt::Clock::UtcTicks());
    TextFile::Replace(folder / "zt.save", "one");
    SaveSystem::LoadPlayerOrRecover();
    TextFile::Replace(folder / "zt.save", "two");
    SaveSystem::LoadPlayerOrRecover();
    // The clock is shared by the whole process, so it has to run again before other tests use it.
    zt::Clock::UseSystem();
    EXPECT_EQ(CorruptFiles().size(), 2u);
}

TEST_F(SaveRecoveryTest, ClampBringsEveryValueIntoRangeWithAWarningEach) {
    Data d = LateGameRecord();
    // The argument is the number of entries SecurityUpgrades must have, 12 as in the late game
    // record, and the result counts the values changed.
    EXPECT_EQ(d.Clamp(12), 0);
    EXPECT_TRUE(warnings.empty());

    // Eleven fields are put out of range from here on, with the two-entry SecurityUpgrades list
    // counting as one; the returned count and the number of warnings must both match.
    d.TotalSavedMoney = std::numeric_limits<double>::quiet_NaN();
    d.RevivePanelsOpenMoney = std::numeric_limits<double>::infinity();
    d.UpgradeLevelPowerPlant = 2'000'000'000;
    d.UpgradeLevelCarStation02 = -5;
    d.UpgradeLevelTrain = 1'000'000;
    d.UpgradeLevelVoltammeter03 = -7;
    d.FillAmountCarStation01 = 1.5f;
    d.FillAmountTrain = std::numeric_limits<float>::quiet_NaN();
    d.CurrentActiveRegion = 4;
    d.TimeTravelUpgradeNumber = -1;
    d.SecurityUpgrades = {true, true};
    Data::Limits limits;
    // Limits can be set by the caller, so the train's 1000000 comes down to 20.
    limits.trainMax = 20;
    EXPECT_EQ(d.Clamp(5, limits), 11);
    EXPECT_EQ(warnings.size(), 11u);
    // NaN compares false with everything, so an ordinary minimum and maximum would let it through;
    // it becomes 0, and so does an infinite amount.
    EXPECT_EQ(d.TotalSavedMoney, 0);
    EXPECT_EQ(d.RevivePanelsOpenMoney, 0);
    EXPECT_EQ(d.UpgradeLevelPowerPlant, 100);
    EXPECT_EQ(d.UpgradeLevelCarStation02, 0);
    EXPECT_EQ(d.UpgradeLevelTrain, 20);
    // A voltammeter may go down to -1, unlike the car station level above, which stops at 0.
    EXPECT_EQ(d.UpgradeLevelVoltammeter03, -1);
    EXPECT_EQ(d.FillAmountCarStation01, 1.0f);
    EXPECT_EQ(d.FillAmountTrain, 0.0f);
    EXPECT_EQ(d.CurrentActiveRegion, 3);
    EXPECT_EQ(d.TimeTravelUpgradeNumber, 0);
    // The short list keeps its two entries and is filled up with false to the five asked for.
    EXPECT_EQ(d.SecurityUpgrades, (std::vector<bool>{true, true, false, false, false}));

    Data zero;
    zero.SecurityUpgrades.assign(9, true);
    zero.Clamp(3);
    // The power plant's lowest level is 1, so even an otherwise default record comes out with a
    // working plant level. The list of nine entries is cut to three.
    EXPECT_EQ(zero.UpgradeLevelPowerPlant, 1);
    EXPECT_EQ(zero.SecurityUpgrades.size(), 3u);
}

}  // namespace
