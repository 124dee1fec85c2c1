/*
 * Runs the zentoria executable as a child process and checks what its save commands print, the
 * status they exit with and what they leave on disk. Tests write saves in-process through
 * SaveSystem, hand the same folder to the child with --data-dir, then read the resulting files
 * back through SaveSystem or TextFile. The child's standard streams pass through files in a second
 * temporary folder, so the data folder can be compared and counted afterwards. The tests are
 * compiled only when ZENTORIA_WITH_FRONTEND is defined.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "core/SaveSystem.h"
#include "platform/Log.h"
#include "platform/TextFile.h"
#include "tests/SampleRecords.h"
#include "tests/TempDataFolder.h"

using zt::TextFile;

namespace {

// What one run of the program gave: its exit code, or -1 if it did not exit normally, and the full
// text of both output streams.
struct Outcome {
    int status;
    std::string out, err;
};

class SaveCommandsTest : public ::testing::Test {
protected:
    // The echo level is static in Log and outlives the fixture, so TearDown sets it back for the
    // tests that run next.
    void SetUp() override { zt::Log::SetEchoLevel(zt::LogType::Exception); }
    void TearDown() override { zt::Log::SetEchoLevel(zt::LogType::Log); }

    // Runs `zentoria --data-dir <folder> save <args>` with the given standard input.
    Outcome Save(const std::string& args, const std::string& input = "") {
        // The single quotes let the shell take a path with spaces; args must begin with the
        // subcommand, since it lands right after "save".
        return Zentoria("--data-dir '" + folder.path().string() + "' save " + args, input);
    }
    Outcome Zentoria(const std::string& args, const std::string& input) {
        const auto in = work / "stdin", out = work / "stdout", err = work / "stderr";
        TextFile::Replace(in, input);
        std::string command = std::string(ZENTORIA_EXE) + " " + args + " <'" + in.string() + "' >'" + out.string() +
                              "' 2>'" + err.string() + "'";
        // On POSIX std::system returns a wait status, not the exit code: on Linux an exit with 2
        // arrives as 512, which the macros below unpack.
        int raw = std::system(command.c_str());
        // The shell creates both output files before it starts the program, so they can be
        // dereferenced here even when nothing was printed.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, *TextFile::ReadAll(out), *TextFile::ReadAll(err)};
    }
    TempDataFolder work;    // outside the data folder, so that it holds only the game's files
    TempDataFolder folder;  // made last, so the data folder is this one
};

TEST_F(SaveCommandsTest, DecodeEditEncodeLoadsTheEditedValues) {
    SaveSystem::SavePlayer(LateGameRecord());
    auto decoded = Save("decode");
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    auto json = nlohmann::ordered_json::parse(decoded.out);
    EXPECT_EQ(Data::FromJson(json), LateGameRecord());

    json["TotalSavedMoney"] = 42.5;
    json["UpgradeLevelTrain"] = 8;
    auto encoded = Save("encode", json.dump(2));
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    Data expected = LateGameRecord();
    expected.TotalSavedMoney = 42.5;
    expected.UpgradeLevelTrain = 8;
    EXPECT_EQ(*SaveSystem::TryLoadPlayer().data, expected);
    // encode keeps the save it replaces, just as SavePlayer does.
    EXPECT_EQ(*SaveSystem::TryLoadPlayer(folder / "zt.save.bak").data, LateGameRecord());

    // The data folder may also be named after the subcommand.
    auto after = Zentoria("save decode --data-dir '" + folder.path().string() + "'", "");
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(Data::FromJson(nlohmann::json::parse(after.out)), expected);

    // With --file both commands work on the named path, so this round trip does not pass through
    // zt.save.
    auto other = work / "other.save";
    ASSERT_EQ(Save("encode --file '" + other.string() + "'", json.dump()).status, 0);
    auto again = Save("decode --file '" + other.string() + "'");
    EXPECT_EQ(Data::FromJson(nlohmann::json::parse(again.out)), expected);
}

TEST_F(SaveCommandsTest, BadInputGivesOneLineStatus2AndTouchesNoFile) {
    SaveSystem::SavePlayer(LateGameRecord());
    // The second save turns the first into zt.save.bak, which the count of two files at the end
    // relies on.
    SaveSystem::SavePlayer(LateGameRecord());
    const auto save = *TextFile::ReadAll(folder / "zt.save");
    // Each input below departs from this complete record in one way. encode is stricter than
    // Data::FromJsonText, which fills in missing members and ignores unknown ones.
    auto full = LateGameRecord().ToJson();
    auto missing = full;
    missing.erase("CanUpgrade");
    auto extra = full;
    extra["UpgradeLevelTrian"] = 3;
    auto wrong = full;
    wrong["OnFireRegion02"] = "yes";
    const std::pair<std::string, const char*> inputs[] = {
        {"{\"TotalSavedMoney\": ", "not valid JSON"},
        {missing.dump(), "no member \"CanUpgrade\""},
        {extra.dump(), "\"UpgradeLevelTrian\" is not a member"},
        {wrong.dump(), "\"OnFireRegion02\""},
    };
    for (auto& [input, named] : inputs) {
        auto r = Save("encode", input);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        // The first line break is also the last character, so the message is one line. An empty
        // text would pass here too, as npos equals size() - 1 then, but the check above has
        // already required some text.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_EQ(TextFile::ReadAll(folder / "zt.save"), save);

    // 40 characters are ten whole Base64 groups, so they decode to 30 bytes, which is not a whole
    // number of 16-byte AES blocks.
    TextFile::Replace(work / "bad.save", save.substr(0, 40));
    auto bad = Save("decode --file '" + (work / "bad.save").string() + "'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad.save: the save file"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(TextFile::ReadAll(work / "bad.save"), save.substr(0, 40));
    EXPECT_EQ(Save("decode --file '" + (work / "none").string() + "'").status, 2);

    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 2);  // the save and its backup, nothing set aside or created
}

TEST_F(SaveCommandsTest, AnUnforeseenFailureEndsWithStatus1AndAMessage) {
    // The parent folder does not exist, so the write must fail. That gives status 1, while the
    // refused inputs in the tests around this one give status 2.
    const auto unwritable = work / "no-such-folder" / "state.json";
    auto run = Zentoria("--data-dir '" + folder.path().string() + "' simulate --dump-state '" + unwritable.string() + "'", "");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("zentoria: cannot write"), std::string::npos) << run.err;
}

TEST_F(SaveCommandsTest, ExportThenImportOnAnotherMachineGivesTheSameSave) {
    SaveSystem::SavePlayer(LateGameRecord());
    auto exported = Save("export");
    ASSERT_EQ(exported.status, 0) << exported.err;
    const auto file = work / "moved.txt";
    auto toFile = Save("export --out '" + file.string() + "'");
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(*TextFile::ReadAll(file), exported.out);

    TempDataFolder other;  // the other machine
    auto fromStdin = Zentoria("--data-dir '" + other.path().string() + "' save import", exported.out);
    ASSERT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_NE(fromStdin.out.find("Save imported."), std::string::npos) << fromStdin.out;
    EXPECT_EQ(*SaveSystem::TryLoadPlayer(other / "zt.save").data, LateGameRecord());
    // The earlier import left a save in this folder, so this one has something to replace and must
    // say under which name it was kept.
    auto fromFile = Zentoria("--data-dir '" + other.path().string() + "' save import --file '" + file.string() + "'", "");
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_NE(fromFile.out.find("your previous save is kept as zt.save.before-import-"), std::string::npos) << fromFile.out;
    // The result is said once, on standard output; nothing else reaches the terminal.
    EXPECT_EQ(fromFile.err, "");
    EXPECT_EQ(fromStdin.err, "");
    EXPECT_EQ(exported.err, "");
}

TEST_F(SaveCommandsTest, ADamagedExportIsRefusedWithStatus2AndTheSaveStaysAsItWas) {
    SaveSystem::SavePlayer(LateGameRecord());
    const auto before = *TextFile::ReadAll(folder / "zt.save");
    auto run = Save("import", "this is not a save\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("zentoria: standard input: That text is not a Zentoria save"), std::string::npos) << run.err;
    // Plain garbage gets no hint about save encode; the hint is for text that is a decoded record,
    // as tried next.
    EXPECT_EQ(run.err.find("save encode"), std::string::npos) << run.err;
    // A decoded record is pointed to the command that takes it.
    auto record = Save("import", LateGameRecord().ToJson().dump(2));
    EXPECT_EQ(record.status, 2);
    EXPECT_NE(record.err.find("A JSON record is written as the save with: zentoria save encode"), std::string::npos) << record.err;
    // Compared after both refusals, so neither of them may have rewritten the save.
    EXPECT_EQ(*TextFile::ReadAll(folder / "zt.save"), before);
    TempDataFolder empty;
    auto none = Zentoria("--data-dir '" + empty.path().string() + "' save export", "");
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("There is no save to export"), std::string::npos) << none.err;
}

}  // namespace
#endif
