#ifdef ZENTORIA_EXE
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/TextFile.h"
#include "tests/TempDataFolder.h"
#include "tests/ZentoriaCommand.h"

namespace {

// One line on standard error that starts with the command's name, and nothing on standard output.
void ExpectOneErrorLine(const ZentoriaOutcome& run, const std::string& says, const std::string& args) {
    EXPECT_EQ(run.err.rfind("zentoria: ", 0), 0u) << args << "\n" << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << args << "\n" << run.err;
    EXPECT_NE(run.err.find(says), std::string::npos) << args << "\n" << run.err;
    EXPECT_EQ(run.out, "") << args;
}

struct UsageCase {
    std::string args;
    std::string says;
};

TEST(CommandLine, EveryUsageErrorExitsWith2AndOneReadableLine) {
    TempDataFolder folder;
    const std::string dir = Quote(folder.path().string());
    const std::string seconds = "--seconds wants a number of seconds from 0 to 604800 (a week)";
    const UsageCase cases[] = {
        // The parser's own errors.
        {"bogus", "not expected: bogus"},
        {"--bogus", "not expected: --bogus"},
        {"simulate --bogus", "(see zentoria simulate --help)"},
        {"simulate --seconds", "--seconds needs a value"},
        {"screenshot", "--out is required"},
        {"save", "subcommand is required"},
        // Numbers: out of range, not numbers, and the values that are no number at all.
        {"simulate --seconds -1", seconds + " (not \"-1\")"},
        {"simulate --seconds abc", seconds},
        {"simulate --seconds nan", seconds},
        {"simulate --seconds -inf", seconds},
        {"simulate --seconds 1e400", seconds},
        {"simulate --seconds 12s", seconds},
        {"screenshot --out x.png --seconds NaN", seconds},
        // Numbers too large to play through: a run plays at most a week, however it is asked for.
        {"screenshot --out x.png --seconds 1e300", seconds + " (not \"1e300\")"},
        {"simulate --seconds 604801", seconds},
        {"simulate --seconds 604800 --frame 0.001", "a run plays at most 12096000 frames (a week at 0.05 s a frame), and --frame 0.001 would play 604800000"},
        {"play --frames 36288001", "--frames wants a whole number of frames from 1 to 36288000 (a week at 60 frames a second)"},
        {"play --frames 99999999999999999999", "--frames wants a whole number of frames"},
        {"simulate --frame 5", "--frame wants seconds per frame, from 0.001 to 1"},
        {"simulate --frame inf", "--frame wants seconds per frame"},
        {"play --fps 45", "--fps wants 30 or 60"},
        {"play --frames 0", "--frames wants a whole number of frames from 1"},
        {"play --frames 2.5", "--frames wants a whole number"},
        {"play --size 99999x10", "each side from 1 to 8192"},
        {"screenshot --out x.png --size 0x100", "each side from 1 to 8192"},
        {"simulate --strategy fast", "--strategy wants greedy, idle, tapper, reckless or tutorial"},
        {"play --renderer gpu", "--renderer wants software, accelerated or auto"},
        {"icon --size 8 --out x.png", "--size wants a side of 16 to 1024 pixels"},
        {"icon --size 64", "--out is required"},
        // Files to read.
        {"simulate --script " + dir + "/none.script", "there is no such file"},
        {"screenshot --out x.png --script " + dir, "it is a folder"},
        {"save decode --file " + dir, "it is a folder, not a file"},
        // Outputs of one run go to files of their own.
        {"simulate --seconds 5 --csv out.txt --dump-state ./out.txt", "--csv and --dump-state name the same file \"./out.txt\""},
        // Pictures are PNG files and their names say so.
        {"screenshot --out x.txt", "--out wants a file name ending in .png, the picture's format (not \"x.txt\")"},
        {"screenshot --out shot", "--out wants a file name ending in .png"},
        {"icon --out icon.svg", "--out wants a file name ending in .png"},
        {"simulate --seconds 5 --plot pace.jpg", "--plot wants a file name ending in .png"},
    };
    for (const UsageCase& c : cases) {
        auto run = RunZentoria("--data-dir " + dir + " " + c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        ExpectOneErrorLine(run, c.says, c.args);
    }
    zt::TextFile::Replace(folder / "a-file", "");
    const std::string file = "--data-dir " + Quote((folder / "a-file").string()) + " simulate";
    auto run = RunZentoria(file);
    EXPECT_EQ(run.status, 2);
    ExpectOneErrorLine(run, "a-file\" is a file, not a folder", file);
}

// An output that cannot be written is found before anything is played: the status is 1, and the data
// folder shows that no game ran (a run saves on losing focus).
TEST(CommandLine, AnOutputThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    TempDataFolder folder;
    const auto script = folder.path().parent_path() / (folder.path().filename().string() + ".script");
    zt::TextFile::Replace(script, "wait 1\npress FirstStartButton\nskip-tutorials\nfocus lost\n");
    const std::string dir = Quote(folder.path().string());
    const std::string missing = Quote((folder.path() / "no-such-folder" / "out.file").string());
    const UsageCase cases[] = {
        {"simulate --seconds 604800 --dump-state " + missing, "cannot write --dump-state"},
        {"simulate --seconds 604800 --csv " + missing, "cannot write --csv"},
        {"simulate --script " + Quote(script.string()) + " --dump-state " + dir, "it is a folder"},
        {"save encode --file " + missing, "cannot write --file"},
        {"screenshot --script " + Quote(script.string()) + " --out " + Quote((folder.path() / "no-such-folder" / "out.png").string()),
         "no-such-folder\" does not exist"},
    };
    for (const UsageCase& c : cases) {
        auto run = RunZentoria("--data-dir " + dir + " " + c.args);
        EXPECT_EQ(run.status, 1) << c.args;
        ExpectOneErrorLine(run, c.says, c.args);
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.args;
    }
    // A data folder that takes no files (even for root) is refused with one line before any play.
    for (const char* command : {"simulate", "simulate --seconds 60", "screenshot --out x.png", "play --frames 1"}) {
        auto run = RunZentoria(std::string("--data-dir /proc ") + command);
        EXPECT_EQ(run.status, 1) << command;
        ExpectOneErrorLine(run, "cannot write in --data-dir \"/proc\": ", command);
    }
    auto import = RunZentoria("--data-dir /proc save import", "any text");
    EXPECT_EQ(import.status, 1);
    ExpectOneErrorLine(import, "cannot write in the data folder \"/proc\": ", "save import");
    std::filesystem::remove(script);
}

TEST(CommandLine, ASuccessfulRunSaysWhatItDidInItsLastLine) {
    TempDataFolder folder;
    const auto script = folder.path().parent_path() / (folder.path().filename().string() + "-two.script");
    zt::TextFile::Replace(script, "wait 2\nskip-tutorials\n");
    const auto dump = folder.path().parent_path() / (folder.path().filename().string() + "-state.json");
    const UsageCase cases[] = {
        {"simulate", "Started a first game and played its first frame (--seconds N lets the autoplayer play on"},
        {"simulate --script " + Quote(script.string()), "-two.script: 2 steps in 0:00:02 of game time; power plant level 1"},
        {"simulate --dump-state " + Quote(dump.string()), "; state written to " + dump.string()},
        {"simulate --seconds 30 --strategy idle", "nothing was bought"},
    };
    for (const UsageCase& c : cases) {
        auto run = RunZentoria(c.args);
        EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
        EXPECT_EQ(run.err, "") << c.args;
        ASSERT_FALSE(run.out.empty()) << c.args;
        const std::string last = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
        EXPECT_NE(last.find(c.says), std::string::npos) << c.args << "\n" << run.out;
    }
    EXPECT_TRUE(std::filesystem::exists(dump));
    std::filesystem::remove(script);
    std::filesystem::remove(dump);
}

// The first line on standard error names the folder the game keeps its files in.
TEST(CommandLine, PlaySaysWhereItsDataFolderIsAtStart) {
    TempDataFolder folder;
    auto named = RunZentoria("play --data-dir " + Quote(folder.path().string()));
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.err.rfind("Data folder: " + folder.path().string() + "\n", 0), 0u) << named.err;
    auto fresh = RunZentoria("play");
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(fresh.err.rfind("Data folder: ", 0), 0u) << fresh.err;
    EXPECT_NE(fresh.err.find("(temporary, removed at the end)"), std::string::npos) << fresh.err;
}

// A run on a folder the player named keeps what it played: the game is saved at its end, as a closed
// window saves it, without the script having to lose the focus.
TEST(CommandLine, ARunOnANamedFolderSavesWhatItPlayed) {
    TempDataFolder work;
    const auto script = work / "levels.script", picture = work / "shot.png";
    zt::TextFile::Replace(script, "wait 2\npress FirstStartButton\nskip-tutorials\nmoney 1e9\npress UpgradeBtn\n"
                                  "repeat 5 press PowerPlantUpgradeBtn\nwait 2\n");
    for (const std::string& command : {"simulate --script " + Quote(script.string()),
                                      "screenshot --script " + Quote(script.string()) + " --out " + Quote(picture.string())}) {
        TempDataFolder folder;
        auto run = RunZentoria("--data-dir " + Quote(folder.path().string()) + " " + command);
        ASSERT_EQ(run.status, 0) << command << "\n" << run.err;
        auto decoded = RunZentoria("--data-dir " + Quote(folder.path().string()) + " save decode");
        ASSERT_EQ(decoded.status, 0) << command << "\n" << decoded.err;
        EXPECT_EQ(nlohmann::json::parse(decoded.out)["UpgradeLevelPowerPlant"], 6) << command;
    }
}

// A headless run on the player's own folder shows no loading screen: a save it could not read, and the new
// game it began instead, are said once on standard error. A save that reads, or none at all, says nothing.
TEST(CommandLine, ARunOnANamedFolderSaysOnceThatTheSaveCouldNotBeRead) {
    TempDataFolder work;
    const auto picture = work / "shot.png";
    for (const std::string& command : {std::string("simulate"), "screenshot --out " + Quote(picture.string()), std::string("play --frames 3")}) {
        for (const bool folderInItsPlace : {false, true}) {
            SCOPED_TRACE(command + (folderInItsPlace ? ", a folder named zt.save" : ", a damaged zt.save"));
            TempDataFolder folder;
            if (folderInItsPlace)
                std::filesystem::create_directory(folder / "zt.save");
            else
                zt::TextFile::Replace(folder / "zt.save", "not a save\n");
            auto run = RunZentoria("--data-dir " + Quote(folder.path().string()) + " " + command);
            ASSERT_EQ(run.status, 0) << run.err;
            const std::string said = "Your save could not be read, so a new game begins.\n";
            const auto at = run.err.find(said);
            ASSERT_NE(at, std::string::npos) << run.err;
            EXPECT_EQ(run.err.find(said, at + 1), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find("zentoria: "), std::string::npos) << run.err;
            // The next run finds the save the first one wrote (or no save, a first game not having ended), and
            // says nothing more about it.
            auto again = RunZentoria("--data-dir " + Quote(folder.path().string()) + " " + command);
            EXPECT_EQ(again.err.find("could not be read"), std::string::npos) << again.err;
        }
    }
}

// The autoplayer plays the seconds asked for, a fraction of one included.
TEST(CommandLine, SimulatePlaysTheSecondsAskedFor) {
    TempDataFolder work;
    const auto dump = work / "state.json";
    for (const double seconds : {2.5, 3.0}) {
        auto run = RunZentoria("simulate --seconds " + std::to_string(seconds) + " --dump-state " + Quote(dump.string()));
        ASSERT_EQ(run.status, 0) << run.err;
        const double played = nlohmann::json::parse(*zt::TextFile::ReadAll(dump))["gameSeconds"];
        EXPECT_GE(played, seconds) << seconds;
        EXPECT_LT(played, seconds + 0.1) << seconds;  // and the scene's first frame
    }
}

// Without a display, --frames counts the frames of the headless session as it counts the window's; the
// session is 20 s of play otherwise.
TEST(CommandLine, HeadlessPlayPlaysTheFramesAskedFor) {
    const struct {
        std::string args, says;
    } cases[] = {
        {"play --frames 5", "Played 0.167 s (5 frames) of a first game without a window (too short to reach the start button)"},
        {"play --frames 3 --fps 60", "Played 0.05 s (3 frames) of a first game"},
        {"play --frames 150", "Played 5 s (150 frames) of a first game without a window (start button pressed)"},
        {"play", "Played 20 s (600 frames) of a first game without a window (start button pressed)"},
    };
    for (const auto& c : cases) {
        auto run = RunZentoria(c.args);
        EXPECT_EQ(run.status, 0) << c.args << "\n" << run.err;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << "\n" << run.out;
    }
}

TEST(CommandLine, VersionAndHelpSucceed) {
    auto version = RunZentoria("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind(std::string("zentoria ") + ZENTORIA_PROJECT_VERSION, 0), 0u) << version.out;
    EXPECT_EQ(version.out.find('\n'), version.out.size() - 1) << version.out;
    for (const char* args : {"--help", "simulate --help", ""}) {
        auto help = RunZentoria(args);
        EXPECT_EQ(help.status, 0) << args;
        EXPECT_NE(help.out.find("Usage:"), std::string::npos) << args;
        EXPECT_EQ(help.err, "") << args;
    }
}

}  // namespace
#endif
