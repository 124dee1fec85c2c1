/*
 * Pins down the save format and the rules for writing and reading it. A Data record becomes JSON
 * text, that text becomes Base64, the result is enciphered, and the outcome is stored as one
 * Base64 line; the tests check this path forwards against fixed texts and backwards against
 * damaged input. They also cover the backup, failed writes, the environment overrides and the
 * harness's throwaway and in-memory folders. SaveSystem, Log, TextFile and the environment hold
 * state for the whole process, so tests that change it have to put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "core/Data.h"
#include "core/SaveSystem.h"
#include "core/SimpleAES.h"
#include "core/StringKeys.h"
#include "platform/Log.h"
#include "platform/MemoryFolder.h"
#include "platform/Preferences.h"
#include "platform/TextFile.h"
#include "sim/Harness.h"
#include "tests/HexText.h"
#include "tests/SampleRecords.h"
#include "tests/TempDataFolder.h"

using zt::TextFile;

namespace {

// A mid-game record; its JSON text, key and line below were worked out apart from this code (a hash
// and cipher tool of the system, fed the JSON text written out by hand).
Data KnownRecord() {
    // Fields left out here keep their defaults, such as UpgradeLevelCarStation03, which appears as
    // 0 in the JSON below. Designated initializers must follow the order in which Data declares
    // its fields.
    return Data{
        .TotalSavedMoney = 123456.75,
        .UpgradeLevelPowerPlant = 42,
        .UpgradeLevelCarStation01 = 3,
        .UpgradeLevelCarStation02 = 1,
        .UpgradeLevelTrain = 2,
        .UpgradeLevelVoltammeter01 = 4,
        .UpgradeLevelVoltammeter02 = 0,
        .UpgradeLevelVoltammeter03 = -1,
        .UpgradeLevelVoltammeter04 = -1,
        .FillAmountCarStation01 = 0.5f,
        .FillAmountCarStation02 = 0.25f,
        .FillAmountCarStation04 = 0.1f,
        .FillAmountTrain = 0.75f,
        .SecurityUpgrades = {true, false, true},
        .CurrentActiveRegion = 1,
        .InteractiveR2Switch = true,
        .CanUpgrade = true,
        .OfflineModeEarningsUpgradeNumber = 2,
        .TimeTravelUpgradeNumber = 1,
        .OnFireRegion02 = true,
    };
}

// The exact text matters, not just the values: members stand in field order without spaces, a
// float is written in its short form (0.1f as 0.1) and a whole-valued one keeps its ".0". A change
// in any of these changes the enciphered line as well.
constexpr const char* KnownJson =
    R"({"TotalSavedMoney":123456.75,"UpgradeLevelPowerPlant":42,"UpgradeLevelCarStation01":3,)"
    R"("UpgradeLevelCarStation02":1,"UpgradeLevelCarStation03":0,"UpgradeLevelCarStation04":0,)"
    R"("UpgradeLevelTrain":2,"UpgradeLevelVoltammeter01":4,"UpgradeLevelVoltammeter02":0,)"
    R"("UpgradeLevelVoltammeter03":-1,"UpgradeLevelVoltammeter04":-1,"FillAmountCarStation01":0.5,)"
    R"("FillAmountCarStation02":0.25,"FillAmountCarStation03":0.0,"FillAmountCarStation04":0.1,)"
    R"("FillAmountTrain":0.75,"SecurityUpgrades":[true,false,true],"CurrentActiveRegion":1,)"
    R"("InteractiveR2Switch":true,"InteractiveR3Switch":false,"InteractiveR4Switch":false,)"
    R"("RevivePanelsOpenMoney":0.0,"CanUpgrade":true,"OfflineModeEarningsUpgradeNumber":2,)"
    R"("TimeTravelUpgradeNumber":1,"OnFireRegion01":false,"OnFireRegion02":true,"OnFireRegion03":false,)"
    R"("OnFireRegion04":false})";

// The enciphered line without its line end, which the tests add themselves. Filling it in again
// from this program's output would leave the tests comparing the code with itself.
constexpr const char* KnownLine =
    "KvFJXJWizVxWcQg9A9/bGgl6E0yCaPiOI2c7NO4WufI6aG2HTqo9ikT76pNZE4pZsaZFK39sWsy4yU92HsCf8g9VxhNeFx5/G7RQSDXmhQxu"
    "PCngGySkj/pvnqoO9deC2IyVn6TXVB2/2El9azmYYGsg09WAb4bgAIbGeq1aje5lv8N2R94xzNY0ya0FYV6X3PDLP0nxQN614Vl98szLUSsE"
    "L+arPsWmHLaajyfusKy0pQEoEGH9EgfV0+WXgglLu1qlCQoEpLDBFSPyAZWMlYKZrzm6Mv01eRuIwpJE4jMnQBx7MCpiCmzXeZzL06bSjyCB"
    "1+5t9ZJ/A8OigjjJ4hsTXpUtgoESnGLhHC9DVyR7MXWWHWpU00kxz/fnZ891zIzRImmcTJvMNHIzMJ6Sy6BIXTzV8PTyhysK7vS+QBY5huHC"
    "T7MZfOsN1+laZXvlz6i83BBDURChRM3ebwW7jb9OKwPcNnxUyDuUNF4lFAdjBR/x0A58GSi83LCHH9304Jy5lMzj8ovE4vKr9G6YlSOgwDKa"
    "MXUnJ/Zu061cqPndoHrjk8FPTsKgTHB59XpHcWAnRj2yB7lY+vm3aLD33CiH3exoEWhne5iYQW+D3Pwh3IM+am1jrK+I0xsBuJp1RDIoA0Mz"
    "cSE2O0jqDXH6kvskS7TIP6Mvg2/YWQ6XraHL/sROlR1ED7maAw/pANAiLg6IENuOuBsjjTDzJElifxI2UOmhQhtCKDF4+EPC8xSRm/T+jRA5"
    "KohJka3S507t0DcfRp8ErvaZCcVIhtQCJiP0fqZp/Pym2KRcN1tmWEx0tJhFYnF38C+CrHmJ9HvnzW7dryKIiuxJoYwGyorYmIPnUXfgX/0W"
    "VpwnewimQq0VF5BYCZzwOfzC6QkLyLsnHBao/QlOH1ffMffIsyL+pKXr/I6qb5BPmDcgpZUhfbAo42BTy9Htqf3BqgiZt6XffOelvW+KZehM"
    "i6ljoPkmLpuEZykVRh8GL/8IL1QbPuwj1In0mTTT5YUfsnOMBRyo/oy+hfjquODarzIcqA95e0aiSlRpgcGFmdSQAeGf2NPQSVij9qHYL1mc"
    "sUJ0Ct9jBE1XkeFCjJP/CtB7ImrZb/VBecFRdz7C85E8nq1X6nlPuyZBmNg4V1eHBB1sI6xaNiCNNAlmwB91NHEPncUdF8cdhr3AaNytD09G"
    "YIRazLH//xDKfYIKB3tY89QXNkej9R5DNJAj/WkmiG2/tM6hBmim+52EyFAP75kWsRj+xTXdJCMaA4qJ7vTtE2JOc6fHKn53hpvW2yCIz2Mc"
    "DKgk5LMsL00fOSN/y7/e2DE97/RqD1d/QPhAJ/cVDunFFYTxlAk8c3NmoNLP8s6K/nrPWuha4ZVNqlrz1+LTh6jXSQd3iQylj9vXhdU1p3DA"
    "dwsw7MI52q6SeG0cvxNl2suzC3A6t97Dw2hS7Xebrmh8nWY=";

// Gives each test an empty data folder of its own, where SaveSystem calls without a path find
// zt.save.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { zt::Log::SetEchoLevel(zt::LogType::Exception); }
    void TearDown() override { zt::Log::SetEchoLevel(zt::LogType::Log); }
    TempDataFolder folder;
};

// Expects ZENTORIA_SAVE_PASSPHRASE and ZENTORIA_SAVE_IV to be unset, because both override the
// defaults compared here. The 64 hex digits are the 32 bytes of the key.
TEST_F(SaveFileTest, DefaultKeyIsTheFirst32BytesOfTheDerivation) {
    EXPECT_EQ(SaveSystem::encryptKey(), "qz7vx2wk4tpa9ye1md6ngh8r");
    EXPECT_EQ(SimpleAES::initVector(), "tj3wq9xa7cen4ry2");
    EXPECT_EQ(Hex(SimpleAES::DeriveKey(SaveSystem::encryptKey())),
              "5b88491e47aaf69b4035244f2c479328b6ce3b6bdcd1d1a44727c77823ce055b");
}

// Checks each stage by itself, so a failure shows whether the JSON text, the file or the kept copy
// of the text went wrong.
TEST_F(SaveFileTest, KnownRecordGivesExactlyTheKnownFile) {
    EXPECT_EQ(KnownRecord().ToJsonText(), KnownJson);
    SaveSystem::SavePlayer(KnownRecord());
    EXPECT_EQ(TextFile::ReadAll(folder / "zt.save"), std::string(KnownLine) + "\n");
    // Saving leaves the plain JSON text of the record in SaveSystem::json.
    EXPECT_EQ(SaveSystem::json, KnownJson);

    std::ostringstream writer;
    // The two results differ: the return value is the inner Base64 of the plain JSON, while the
    // writer receives the finished enciphered line with its line end.
    EXPECT_EQ(SaveSystem::ConvertStringToBase64(writer, KnownJson), zt::Crypto::Base64Encode(std::string(KnownJson)));
    EXPECT_EQ(writer.str(), std::string(KnownLine) + "\n");
}

TEST_F(SaveFileTest, FileMadeElsewhereLoads) {
    // The line end has to be dropped before decoding, since neither character belongs to the
    // Base64 alphabet.
    TextFile::Replace(folder / "zt.save", std::string(KnownLine) + "\r\n");  // also with a Windows line end
    auto loaded = SaveSystem::TryLoadPlayer();
    ASSERT_TRUE(loaded) << loaded.reason;
    EXPECT_EQ(*loaded.data, KnownRecord());
}

TEST_F(SaveFileTest, EveryFieldRoundTripsAndASecondSaveReplacesTheOneLine) {
    SaveSystem::SavePlayer(KnownRecord());
    Data late = LateGameRecord();
    SaveSystem::SavePlayer(late);
    auto content = TextFile::ReadAll(folder / "zt.save");
    ASSERT_TRUE(content);
    // The first line break is the last character, so the second save replaced the line instead of
    // adding one.
    EXPECT_EQ(content->find('\n'), content->size() - 1);
    // These three bytes are the UTF-8 byte order mark, which would stand in front of the Base64
    // text.
    EXPECT_NE(content->substr(0, 3), "\xef\xbb\xbf");
    auto loaded = SaveSystem::TryLoadPlayer();
    ASSERT_TRUE(loaded) << loaded.reason;
    EXPECT_EQ(*loaded.data, late);
    // The temporary is renamed over the save, so none may be left after a save that worked.
    EXPECT_FALSE(TextFile::Exists(TextFile::TemporaryFor(folder / "zt.save")));
    // The save that was replaced is kept beside it.
    auto backup = SaveSystem::TryLoadPlayer(folder / "zt.save.bak");
    ASSERT_TRUE(backup) << backup.reason;
    EXPECT_EQ(*backup.data, KnownRecord());
}

// Catches two fields swapped or a name attached to the wrong field, which a plain round trip would
// miss because writing and reading would make the same mistake. A new field in Data needs its name
// added to the list and both counts of 29 raised.
TEST_F(SaveFileTest, EveryFieldLandsUnderItsOwnName) {
    // Give each field a value that no other field has, then find it under the field's name.
    Data d;
    int n = 0;
    // The visitor is generic because the fields have different types, and if constexpr compiles
    // only the assignment that suits each of them.
    Data::ForEachField(d, [&](const char*, auto& field) {
        using T = std::decay_t<decltype(field)>;
        // Counting starts at 1, so the field at index i of the list below holds i + 1. A bool can
        // carry only the parity: field 19, InteractiveR2Switch, becomes true and field 20 false. A
        // number holds n itself, and the vector holds n entries, 17 for SecurityUpgrades.
        ++n;
        if constexpr (std::is_same_v<T, bool>)
            field = n % 2;
        else if constexpr (std::is_same_v<T, std::vector<bool>>)
            field = std::vector<bool>(static_cast<std::size_t>(n), true);
        else
            field = static_cast<T>(n);
    });
    // ordered_json keeps the members as written; plain nlohmann::json would sort them by name and
    // hide their order.
    auto json = nlohmann::ordered_json::parse(d.ToJsonText());
    const char* names[] = {"TotalSavedMoney", "UpgradeLevelPowerPlant", "UpgradeLevelCarStation01",
                           "UpgradeLevelCarStation02", "UpgradeLevelCarStation03", "UpgradeLevelCarStation04",
                           "UpgradeLevelTrain", "UpgradeLevelVoltammeter01", "UpgradeLevelVoltammeter02",
                           "UpgradeLevelVoltammeter03", "UpgradeLevelVoltammeter04", "FillAmountCarStation01",
                           "FillAmountCarStation02", "FillAmountCarStation03", "FillAmountCarStation04",
                           "FillAmountTrain", "SecurityUpgrades", "CurrentActiveRegion", "InteractiveR2Switch",
                           "InteractiveR3Switch", "InteractiveR4Switch", "RevivePanelsOpenMoney", "CanUpgrade",
                           "OfflineModeEarningsUpgradeNumber", "TimeTravelUpgradeNumber", "OnFireRegion01",
                           "OnFireRegion02", "OnFireRegion03", "OnFireRegion04"};
    // Both counts are asserted before the loop, because it uses the position in the JSON as an
    // index into names and would run past the array if there were more members.
    ASSERT_EQ(n, 29);
    ASSERT_EQ(json.size(), 29u);
    int i = 0;
    for (auto it = json.begin(); it != json.end(); ++it, ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(it.key(), names[i]);  // the members follow the fields' order
        auto& v = it.value();
        // The JSON value's own type picks the comparison, matching the three ways the values were
        // assigned above.
        if (v.is_boolean())
            EXPECT_EQ(v.get<bool>(), (i + 1) % 2);
        else if (v.is_array())
            EXPECT_EQ(v.size(), static_cast<std::size_t>(i + 1));
        else
            EXPECT_EQ(v.get<double>(), i + 1);
    }
    EXPECT_EQ(Data::FromJsonText(d.ToJsonText()), d);
}

// A save may have been written by another JSON writer, so reading must not depend on member order,
// on how a number is spelled or on the full set of members being there.
TEST_F(SaveFileTest, ReadingAcceptsAnyMemberOrderAndNumberForm) {
    Data d = Data::FromJsonText(R"({"OnFireRegion04": true, "UpgradeLevelPowerPlant": 1.0e1,
        "UpgradeLevelTrain": 3.0, "TotalSavedMoney": 5, "FillAmountTrain": 5E-1, "CurrentActiveRegion": 2,
        "SecurityUpgrades": [], "RevivePanelsOpenMoney": 1e3, "UnknownMember": {"ignored": 1}})");
    EXPECT_TRUE(d.OnFireRegion04);
    // 1.0e1 is a floating-point number to the parser, yet it has to arrive as 10 in a whole-number
    // field.
    EXPECT_EQ(d.UpgradeLevelPowerPlant, 10);
    EXPECT_EQ(d.UpgradeLevelTrain, 3);
    EXPECT_EQ(d.TotalSavedMoney, 5.0);
    EXPECT_EQ(d.FillAmountTrain, 0.5f);
    EXPECT_EQ(d.CurrentActiveRegion, 2);
    EXPECT_EQ(d.RevivePanelsOpenMoney, 1000.0);
    EXPECT_EQ(d.UpgradeLevelCarStation01, 0);  // missing: the default

    // Whole-number fields given a fraction or more than 32 bits are cut, not refused.
    Data cut = Data::FromJsonText(R"({"UpgradeLevelTrain": 2.7, "UpgradeLevelPowerPlant": 1e12,
        "UpgradeLevelVoltammeter01": -99999999999})");
    // A fraction is cut toward zero, 2.7 to 2, and a number outside 32 bits stops at the nearest
    // limit: 1e12 at 2147483647 and -99999999999 at -2147483648.
    EXPECT_EQ(cut.UpgradeLevelTrain, 2);
    EXPECT_EQ(cut.UpgradeLevelPowerPlant, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(cut.UpgradeLevelVoltammeter01, std::numeric_limits<std::int32_t>::min());
    // JSON has no NaN, and nlohmann writes one as null, so null in a floating-point field reads
    // back as NaN. Bringing such a value into range is left to Data::Clamp.
    EXPECT_TRUE(std::isnan(Data::FromJsonText(R"({"TotalSavedMoney": null})").TotalSavedMoney));
}

// Unlike an odd number form, a value of the wrong kind is not converted: 1 is no bool, "3" is no
// number, and one bad entry refuses the whole SecurityUpgrades list.
TEST_F(SaveFileTest, WrongTypesAreRefusedNamingTheMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"CanUpgrade": 1})", "CanUpgrade"},
        {R"({"UpgradeLevelTrain": "3"})", "UpgradeLevelTrain"},
        {R"({"SecurityUpgrades": [true, 0]})", "SecurityUpgrades"},
        {R"({"OnFireRegion01": null})", "OnFireRegion01"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"TotalSavedMoney": 1)", "not valid JSON"},
    };
    for (auto [text, named] : cases) {
        // Written out with try and catch because the message is checked as well: it has to name
        // the member at fault.
        try {
            Data::FromJsonText(text);
            // Reached only when the text was accepted, since FromJsonText throws on refusal.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

// Every way a save can be damaged gives a one-line reason and no record.
TEST_F(SaveFileTest, DamagedFilesGiveAReason) {
    std::string line = KnownLine;
    std::string tampered = line;
    // Puts in a different character whatever stood there, and one that is still valid Base64, so
    // the outer decoding succeeds and the damage shows up later.
    tampered[100] = tampered[100] == 'A' ? 'B' : 'A';
    // Both outer layers are sound here and only the JSON inside is cut off, so the last stage of
    // decoding is the one that must object.
    std::string notJson = SimpleAES::EncryptString(zt::Crypto::Base64Encode(std::string("{\"a\":")), SaveSystem::encryptKey());
    // Enciphered correctly but without the inner Base64 step, so deciphering works and the stage
    // after it fails.
    std::string notInnerBase64 = SimpleAES::EncryptString("{}", SaveSystem::encryptKey());
    // The cases reach the successive stages of decoding. The word "decipher" also occurs in
    // "deciphered save is not Base64", so the entries expecting it accept a failure in either of
    // those two stages. The cut at 1024 characters leaves 768 bytes, exactly 48 AES blocks, so its
    // length alone does not give it away.
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {"\n", "empty"},
        {line.substr(0, line.size() / 2), "Base64"},               // cut short
        {line.substr(0, line.size() - 24) + "====", "Base64"},
        {line.substr(0, 1024), "decipher"},                        // cut on a Base64 boundary
        {tampered, "decipher"},
        {"not a save at all", "Base64"},
        {notInnerBase64, "deciphered save is not Base64"},
        {notJson, "not valid JSON"},
    };
    for (auto& [content, reason] : cases) {
        // Decode works on the content itself, so these cases need no file.
        auto result = SaveSystem::Decode(content);
        EXPECT_FALSE(result);
        EXPECT_NE(result.reason.find(reason), std::string::npos) << result.reason;
        EXPECT_EQ(result.reason.find('\n'), std::string::npos);
    }
    // Nothing was written in this test, so the folder is still empty. A missing file gets a reason
    // of its own, apart from an empty one.
    EXPECT_EQ(SaveSystem::TryLoadPlayer().reason, "there is no such file");
}

// Reading a save, to look at it or to check a backup, changes nothing; only the start of a later game
// takes the text of the record it loads.
TEST_F(SaveFileTest, ReadingASaveChangesNothingAndOnlyTheGamesLoadTakesItsText) {
    // Saving sets SaveSystem::json to the late game's text. The file read below holds a different
    // record, so a read that took over its text would show.
    SaveSystem::SavePlayer(LateGameRecord());
    const std::string written = SaveSystem::json;
    const std::string file = std::string(KnownLine) + "\n";
    TextFile::Replace(folder / "elsewhere.save", file);
    ASSERT_TRUE(SaveSystem::Decode(file));
    ASSERT_TRUE(SaveSystem::TryLoadPlayer(folder / "elsewhere.save"));
    EXPECT_EQ(SaveSystem::json, written);
    EXPECT_EQ(TextFile::ReadAll(folder / "elsewhere.save"), file);

    TextFile::Replace(folder / "zt.save", file);
    // This is the load at the start of a game, and unlike the two reads above it replaces the kept
    // text.
    ASSERT_TRUE(SaveSystem::LoadPlayerOrRecover().data);
    EXPECT_EQ(SaveSystem::json, KnownJson);
}

// The variables are read at each use and not once at the start, so a change takes effect within
// the same process. They belong to the process and must be unset again for the tests that follow;
// the checks are EXPECTs, which do not return early, so the unsetenv calls are reached.
TEST_F(SaveFileTest, PassPhraseAndIvComeFromTheEnvironment) {
    SaveSystem::SavePlayer(KnownRecord());
    ::setenv("ZENTORIA_SAVE_PASSPHRASE", "anyyjbo5ccxdcj4jt70mzmav", 1);
    // The save on disk was written under the default phrase, so the new one cannot read it.
    EXPECT_FALSE(SaveSystem::TryLoadPlayer());
    SaveSystem::SavePlayer(KnownRecord());
    EXPECT_TRUE(SaveSystem::TryLoadPlayer());
    ::setenv("ZENTORIA_SAVE_IV", "0123456789abcdef", 1);
    // The phrase still matches the file here; the changed IV alone is enough to make it
    // unreadable.
    EXPECT_FALSE(SaveSystem::TryLoadPlayer());
    ::setenv("ZENTORIA_SAVE_IV", "too short", 1);  // not 16 bytes: the game's own IV
    EXPECT_EQ(SimpleAES::initVector(), "tj3wq9xa7cen4ry2");
    ::unsetenv("ZENTORIA_SAVE_PASSPHRASE");
    ::unsetenv("ZENTORIA_SAVE_IV");
    // The file was last written under the other phrase, so going back to the defaults does not
    // open it.
    EXPECT_FALSE(SaveSystem::TryLoadPlayer());
}

// The save being replaced is kept as the backup only when it reads, also when something other than the
// game wrote it since the game's last save.
TEST_F(SaveFileTest, TheBackupIsTheReplacedSaveOnlyWhenItReads) {
    SaveSystem::SavePlayer(KnownRecord());
    // Overwrites the save behind SaveSystem's back. The next SavePlayer must look at what is
    // really on disk; trusting its own last write would turn garbage into the backup.
    TextFile::Replace(folder / "zt.save", "garbage\n");
    SaveSystem::SavePlayer(LateGameRecord());
    EXPECT_FALSE(TextFile::Exists(folder / "zt.save.bak"));

    // The opposite case: a good save put in place by a file copy, not by SavePlayer, still has to
    // become the backup.
    SaveSystem::SavePlayer(KnownRecord(), folder / "elsewhere.save");
    TextFile::KeepCopy(folder / "elsewhere.save", folder / "zt.save");
    SaveSystem::SavePlayer(LateGameRecord());
    auto backup = SaveSystem::TryLoadPlayer(folder / "zt.save.bak");
    ASSERT_TRUE(backup) << backup.reason;
    EXPECT_EQ(*backup.data, KnownRecord());

    // The ordinary case, where the late game written just before moves to the backup in place of
    // the older one.
    SaveSystem::SavePlayer(KnownRecord());
    backup = SaveSystem::TryLoadPlayer(folder / "zt.save.bak");
    ASSERT_TRUE(backup) << backup.reason;
    EXPECT_EQ(*backup.data, LateGameRecord());

    // Written under another pass phrase, the save does not read any more.
    SaveSystem::SavePlayer(LateGameRecord());
    ::setenv("ZENTORIA_SAVE_PASSPHRASE", "anyyjbo5ccxdcj4jt70mzmav", 1);
    // A backup is left from the saves above; it is removed so that finding none at the end shows
    // that this save made none.
    TextFile::Remove(folder / "zt.save.bak");
    SaveSystem::SavePlayer(KnownRecord());
    ::unsetenv("ZENTORIA_SAVE_PASSPHRASE");
    EXPECT_FALSE(TextFile::Exists(folder / "zt.save.bak"));
}

// A save goes to the temporary first and replaces zt.save only when that is complete, so a failure
// on the way must leave the old file readable.
TEST_F(SaveFileTest, FailedWriteLeavesThePreviousSave) {
    SaveSystem::SavePlayer(KnownRecord());
    // The temporary cannot be made: a link to a folder stands in its place (a folder itself would be moved aside).
    // The failed write removes its temporary, the link with it, so each attempt gets a link of its own.
    std::filesystem::create_directory(folder / "elsewhere");
    const auto blockTheTemporary = [&] {
        // The first argument is the target and the second the link, so the link takes the very
        // name SavePlayer wants for its temporary.
        std::filesystem::create_directory_symlink(folder / "elsewhere", TextFile::TemporaryFor(folder / "zt.save"));
    };
    blockTheTemporary();
    EXPECT_THROW(SaveSystem::SavePlayer(LateGameRecord()), zt::FileError);
    auto loaded = SaveSystem::TryLoadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded.data, KnownRecord());
    blockTheTemporary();
    // The same failure comes back as false here, where SavePlayer throws.
    EXPECT_FALSE(SaveSystem::SaveOnShutDown(LateGameRecord(), 300));
}

// A headless game in a throwaway folder saves without waiting for the disk; one on a named folder, which
// may be the player's own, saves durably; and the process is durable again once the harness is gone.
TEST(HeadlessSaves, OnlyAThrowawayFolderSkipsTheDiskSync) {
    {
        // The harness lives in a block of its own because its destructor has to run before the
        // check that follows the block.
        Harness game(Harness::WithoutScene());
        EXPECT_FALSE(TextFile::diskSync());
        SaveSystem::SavePlayer(KnownRecord());  // still a whole file, replaced atomically
        EXPECT_TRUE(SaveSystem::TryLoadPlayer());
    }
    EXPECT_TRUE(TextFile::diskSync());
    TempDataFolder folder;
    Harness::Options named = Harness::WithoutScene();
    // Naming a folder is what makes the difference: it is the one option changed between this game
    // and the first.
    named.dataDir = folder.path();
    {
        Harness game(named);
        EXPECT_TRUE(TextFile::diskSync());
    }
    EXPECT_TRUE(TextFile::diskSync());
}

// A throwaway run kept in memory saves through all the code of a save, backup and durable preferences
// included, and finds them again; the disk never sees its folder, and the files go with the harness.
TEST(HeadlessSaves, AFolderKeptInMemoryKeepsTheGameAndWritesNoFile) {
    Harness::Options options = Harness::WithoutScene();
    options.inMemory = true;
    // Copied out of the harness, since the last two checks need the path after the harness is
    // gone.
    std::filesystem::path dir;
    {
        Harness game(options);
        dir = game.dataDir();
        EXPECT_EQ(zt::DataFolder::Path(), dir);
        SaveSystem::SavePlayer(KnownRecord());
        // Shutting down stores the record and keeps 300 as the OFFLINE_LIMIT preference, so one
        // call exercises both files. It is also the second save, which makes KnownRecord the
        // backup checked below.
        EXPECT_TRUE(SaveSystem::SaveOnShutDown(LateGameRecord(), 300));
        zt::Preferences::Reload();  // read again, from memory
        EXPECT_EQ(zt::Preferences::GetFloat(StringKeys::OFFLINE_LIMIT), 300);
        auto saved = SaveSystem::TryLoadPlayer();
        ASSERT_TRUE(saved) << saved.reason;
        EXPECT_EQ(*saved.data, LateGameRecord());
        auto backup = SaveSystem::TryLoadPlayer(SaveSystem::BackupFile());
        ASSERT_TRUE(backup) << backup.reason;
        EXPECT_EQ(*backup.data, KnownRecord());
        // std::filesystem asks the real disk, past the in-memory folder, while the game is still
        // running.
        EXPECT_FALSE(std::filesystem::exists(dir));
    }
    // The harness has been destroyed by now and must have dropped the files it held in memory.
    EXPECT_FALSE(zt::MemoryFolder::Holds(dir));
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
