#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/CsvReadWrite.h"
#include "analytics/LogHandler.h"
#include "platform/LocalEventFile.h"
#include "platform/Preferences.h"
#include "platform/TextFile.h"
#include "platform/Time.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "ui/UIManager.h"

namespace {

std::string Read(const std::filesystem::path& file) { return zt::TextFile::ReadAll(file).value_or("<missing>"); }

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

// A parent folder of its own around the game's data folder, to see that nothing lands beside it.
class ParentFolder {
public:
    ParentFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zentoria-parent-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    ParentFolder(const ParentFolder&) = delete;
    ParentFolder& operator=(const ParentFolder&) = delete;
    ~ParentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::filesystem::path data() const { return _path / "zentoria"; }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

Harness::Options InFolder(const std::filesystem::path& data) {
    Harness::Options o;
    o.dataDir = data;
    return o;
}

// A time zone one hour east of UTC for one test, so the log's dates are the local ones.
class OneHourEast {
public:
    OneHourEast() { zt::Clock::SetTimeZone("CET-1"); }
    ~OneHourEast() { zt::Clock::SetTimeZone(""); }
};

}  // namespace

// The run number counts launches (a time jump is no new run), and a run's tables are named after it,
// begin with their title and header rows and lie inside the data folder.
TEST(PlayLog, RunNumberCountsLaunchesAndNamesTheRunsTables) {
    ParentFolder parent;
    Harness h(InFolder(parent.data()));
    h.frames(1);
    EXPECT_EQ(CsvReadWrite::instance->TestNumber, 1);
    EXPECT_EQ(zt::Preferences::GetInt(CsvReadWrite::TEST_NUMBER), 1);
    UIManager::instance->Restart();
    h.frames(2);
    EXPECT_EQ(CsvReadWrite::instance->TestNumber, 1);
    for (int run = 2; run <= 5; ++run) h.restart();
    EXPECT_EQ(CsvReadWrite::instance->TestNumber, 5);
    EXPECT_EQ(zt::Preferences::GetInt(CsvReadWrite::TEST_NUMBER), 5);

    CsvReadWrite& csv = *CsvReadWrite::instance;
    csv.LogToFile(csv.PowerPlantCsvRowData, "PowerPlant", 1.5f, 120, 2500);
    csv.LogToFile(csv.PowerPlantCsvRowData, "PowerPlant", 61.25f, 240.5, 1e21);
    EXPECT_EQ(csv.getPath("PowerPlant_5"), parent.data() / "ZentoriaCSVPowerPlant_5.csv");
    EXPECT_EQ(Read(parent.data() / "ZentoriaCSVPowerPlant_5.csv"),
              ",PowerPlant_5,\nTime,Production,NextUpgradeCost\n1.5,120,2500\n61.25,240.5,1e+21\n\n");
    EXPECT_EQ(Names(parent.path()), std::set<std::string>{"zentoria"});
}

// Cells are not quoted, so a table is named only by a fixed identifier; anything else writes nothing.
TEST(PlayLog, ATableNameThatCouldSplitALineOrLeaveTheFolderIsRefused) {
    ParentFolder parent;
    Harness h(InFolder(parent.data()));
    CsvReadWrite& csv = *CsvReadWrite::instance;
    const auto before = Names(parent.data());
    for (const std::string name : {"Power,Plant", "../PowerPlant", "", "House 01", "Plant\n"}) {
        h.clearLogs();
        csv.LogToFile(csv.House01CsvRowData, name, 1, 2, 3);
        EXPECT_EQ(h.logs(zt::LogType::Error).size(), 1u) << name;
    }
    EXPECT_TRUE(csv.House01CsvRowData.empty());
    EXPECT_EQ(Names(parent.data()), before);
    EXPECT_EQ(Names(parent.path()), std::set<std::string>{"zentoria"});
}

TEST(PlayLog, TheLogBeginsWithTheBannerAndWritingLogInLocalTime) {
    OneHourEast zone;
    Harness h;
    EXPECT_EQ(LogHandler::path, h.dataDir() / "ZentoriaLog.txt");
    const std::string expected = "\n\n=============== Game started ========2026-01-15 01:00:00=======\n\n"
                                 "\n 2026-01-15 01:00:00 Log \n Writing LOG\n ";
    EXPECT_EQ(Read(LogHandler::path).substr(0, expected.size()), expected);
    zt::Log::Warning("a, warning");
    const std::string text = Read(LogHandler::path);
    EXPECT_EQ(text.substr(text.size() - 44), "\n 2026-01-15 01:00:00 Warning \n a, warning\n ");
}

// One log file per launch, with every message of a time jump's scene loads in it once; the previous
// launch's file is kept beside it, and only one.
TEST(PlayLog, OneLogPerLaunchAcrossTimeJumpsAndOnePreviousCopy) {
    Harness h;
    const auto log = h.dataDir() / LogHandler::FileName;
    const auto previous = h.dataDir() / LogHandler::PreviousFileName;
    h.frames(1);
    zt::Log::Info("before the jump");
    UIManager::instance->Restart();
    h.frames(2);
    zt::Log::Info("after the jump");
    std::string text = Read(log);
    EXPECT_EQ(text.find("Game started"), text.rfind("Game started"));
    for (const char* line : {"\n Writing LOG\n", "\n before the jump\n", "\n after the jump\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_EQ(text.find(line), text.rfind(line)) << line;
    }
    EXPECT_FALSE(zt::TextFile::Exists(previous));

    h.restart();
    zt::Log::Info("second launch");
    EXPECT_EQ(Read(previous), text);
    h.restart();
    EXPECT_NE(Read(previous).find("second launch"), std::string::npos);
    EXPECT_EQ(Read(previous).find("before the jump"), std::string::npos);
    EXPECT_EQ(Read(log).find("second launch"), std::string::npos);
}

TEST(PlayLog, ADestroyedHandlerWritesNoMore) {
    Harness h;
    h.frames(1);
    LogHandler* handler = LogHandler::instance.get();
    ASSERT_TRUE(handler);
    EXPECT_TRUE(zt::Log::messageReceived.Contains(handler, &LogHandler::HandleLog));
    zt::Scene::Main().Destroy(&handler->gameObject());
    EXPECT_FALSE(zt::Log::messageReceived.Contains(handler, &LogHandler::HandleLog));
    const std::string before = Read(h.dataDir() / LogHandler::FileName);
    zt::Log::Info("after the handler");
    h.frames(1);
    EXPECT_EQ(Read(h.dataDir() / LogHandler::FileName), before);
}

// A log file that cannot be made costs one warning, not the game.
// A folder in the log's place is kept whole under another name, said once, and the log is kept after all.
TEST(PlayLog, AFolderInTheLogsPlaceIsMovedAsideAndTheLogKept) {
    ParentFolder parent;
    std::filesystem::create_directories(parent.data() / LogHandler::FileName / "in the way");
    Harness h(InFolder(parent.data()));
    h.frames(5);
    zt::Log::Info("still playing");
    const auto warnings = h.logs(zt::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("A folder stood in the place of " + (parent.data() / LogHandler::FileName).string()),
              std::string::npos) << warnings[0];
    EXPECT_NE(Read(parent.data() / LogHandler::FileName).find("still playing"), std::string::npos);
    std::size_t aside = 0;
    for (auto& e : std::filesystem::directory_iterator(parent.data()))
        if (e.path().filename().string().rfind(std::string(LogHandler::FileName) + ".folder-", 0) == 0)
            aside += std::filesystem::exists(e.path() / "in the way");
    EXPECT_EQ(aside, 1u);
}

// A scripted first game with a time jump leaves in its data folder exactly its own files: the one log
// with every message of the run in order, and the events of one launch and two scene loads.
TEST(PlayLog, ATimeJumpRunLeavesExactlyItsFilesInTheDataFolder) {
    ParentFolder parent;
    Harness h(InFolder(parent.data()));
    std::ostringstream notes;
    ScriptRunner::Run(h, ScriptRunner::ParseFile(ZENTORIA_SOURCE_DIR "/sim/scripts/time_jump_keeps_one_play_log.script"),
                      notes);
    EXPECT_EQ(notes.str(), "");
    EXPECT_EQ(Names(parent.path()), std::set<std::string>{"zentoria"});
    EXPECT_EQ(Names(parent.data()),
              (std::set<std::string>{"ZentoriaEvents.jsonl", "ZentoriaLog.txt", "prefs.json", "zt.save",
                                     "zt.save.bak"}));  // saved at the first game's end, then at the jump

    // The times are those of the wall clock, which the run keeps at its start but for the frames played.
    std::vector<std::string> events;
    std::istringstream lines(Read(parent.data() / zt::LocalEventFile::FileName));
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line);
        EXPECT_EQ(event["time"].get<std::string>().substr(0, 17), "2026-01-15T00:00:") << line;
        events.push_back(event["kind"].get<std::string>() + " " + event["name"].get<std::string>() + " " +
                         event["status"].get<std::string>());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"initialize analytics done", "initialize social done",
                                                "progression Level_1loop0 start", "activation app sent",
                                                "progression Level_2loop0 start"}));

    const std::string log = Read(parent.data() / LogHandler::FileName);
    EXPECT_EQ(log.find("Game started"), log.rfind("Game started"));
    std::size_t at = 0;
    int copied = 0;
    for (const std::string& message : h.logs(zt::LogType::Log)) {
        if (message == "Writing LOG") copied = 1;
        if (!copied) continue;  // logged before the handler opened the file
        const std::size_t found = log.find("\n " + message + "\n", at);
        ASSERT_NE(found, std::string::npos) << message;
        at = found + 1;
        ++copied;
    }
    EXPECT_GT(copied, 5);
    EXPECT_NE(log.find("TRAVELING 10 MINS"), std::string::npos);
}
