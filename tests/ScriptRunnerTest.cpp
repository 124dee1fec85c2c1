/*
 * Tests the scripts that play the game without a player. ScriptRunner::Parse turns text into steps
 * and rejects malformed lines, and Run then plays the steps on a Harness and writes remarks to a
 * notes stream. Both report failure as a ScriptError with the line number. Further tests run the
 * simulate command as a separate process, where ZENTORIA_EXE is defined, and check how the harness
 * finds objects by name.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"

namespace {

struct BadLine {
    const char* script;
    int line;
    const char* says;
};

TEST(ScriptRunner, AMalformedLineIsNamedWithItsNumberBeforeAnythingRuns) {
    const BadLine cases[] = {
        {"wait 1\nfly away\n", 2, "unknown action \"fly\""},
        {"wait\n", 1, "usage: wait SECONDS"},
        {"# comment\n\nwait soon\n", 3, "the seconds must be a number"},
        {"wait -3\n", 1, "cannot be negative"},
        {"press\n", 1, "usage: press NAME"},
        {"snapshot\n", 1, "usage: snapshot LABEL"},
        {"tap \"Substation 01\n", 1, "quoted name is not closed"},
        {"money lots\n", 1, "the amount must be a number"},
        {"wait 1\nwa\x01it\x1b[2J 2\n", 2, "the line holds the byte 0x01, which is no text: a script is a text file"},
        {"money 1e400\n", 1, "the amount \"1e400\" is beyond what a number can hold (at most about 1.8e308)"},
        {"money -5\n", 1, "the amount cannot be negative"},
        {"money 0x10\n", 1, "the amount must be a number, not \"0x10\""},
        {"money 1e-400\n", 1, "too close to 0 for a number (write 0)"},
        {"wait 1e999\n", 1, "the seconds \"1e999\" is beyond what a number can hold"},
        {"pref int FirstGame 1.5\n", 1, "whole number"},
        {"pref bool FirstGame 1\n", 1, "int, float or string"},
        {"pref float OfflineLimit 1e300\n", 1, "a float preference"},
        {"focus maybe\n", 1, "\"lost\" or \"gained\""},
        {"fire\n", 1, "usage: fire REGION"},
        {"fire 5\n", 1, "the region is 1, 2, 3 or 4"},
        {"fire 1.5\n", 1, "the region is 1, 2, 3 or 4"},
        {"key\n", 1, "usage: key tab|shift-tab|enter|escape|plus|minus"},
        {"key F5\n", 1, "no key is named \"F5\""},
        {"repeat 2\n", 1, "usage: repeat N ACTION"},
        {"repeat 2 repeat 2 wait 1\n", 1, "cannot repeat a repeat"},
        {"repeat 3 press\n", 1, "usage: press NAME"},
        {"wallclock 1e308\n", 1, "would pass the year 9999"},
        {"wait 1\nwallclock 2e11\nwallclock 2e11\n", 3, "would pass the year 9999"},
        {"repeat 1000000 wallclock 1e6\n", 1, "would pass the year 9999"},
        // A run plays at most a week: each wait, a repeat of waits and the waits together.
        {"wait 1e300\n", 1, "the waits add up to more than 604800 seconds (a week)"},
        {"repeat 1000000 wait 1\n", 1, "more than 604800 seconds"},
        {"wait 604800\nwait 0.5\n", 2, "more than 604800 seconds"},
    };
    for (const BadLine& c : cases) {
        std::istringstream in(c.script);
        try {
            // No Harness exists in this test, so the error has to come from the text alone.
            // ADD_FAILURE does not end the test, so the remaining cases still run.
            ScriptRunner::Parse(in);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A NUL byte, as a binary file holds, is named, not echoed.
    std::istringstream binary(std::string("wait 1\0\x7f\n", 9));
    // The text above is built with its length, 9, because a string made from a plain literal would
    // end at the NUL and leave the valid line "wait 1".
    try {
        ScriptRunner::Parse(binary);
        ADD_FAILURE() << "accepted a NUL byte";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("the byte 0x00"), std::string::npos) << e.what();
    }
}

TEST(ScriptRunner, PressingAMissingButtonStopsTheRunWithItsLine) {
    Harness game;
    std::istringstream in("wait 1\npress NoSuchButton\n");
    auto steps = ScriptRunner::Parse(in);
    std::ostringstream notes;
    try {
        ScriptRunner::Run(game, steps, notes);
        FAIL() << "ran";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 2);
    }
}

TEST(ScriptRunner, AFireBurnsOnlyInABoughtRegion) {
    Harness game;
    std::istringstream in("wait 1\npress FirstStartButton\nskip-tutorials\nfire 2\nfire 1\n");
    std::ostringstream notes;
    ScriptRunner::Run(game, ScriptRunner::Parse(in), notes);
    auto& regions = SubstationsControl::instance->Substations;
    EXPECT_TRUE(regions[0]->OnFire);
    EXPECT_FALSE(regions[1]->OnFire);
    EXPECT_EQ(notes.str(), "line 4: region 2 is not bought, so its cables cannot burn\n");
}

TEST(ScriptRunner, PlentyOfMoneyTakesAFirstGameToLevel100WithEveryHouseLit) {
    Harness game;
    auto steps = ScriptRunner::ParseFile(ZENTORIA_SOURCE_DIR "/sim/scripts/first_game_to_level_100.script");
    std::ostringstream notes;
    ScriptRunner::Run(game, steps, notes);
    // A step that could not take effect may leave a remark instead of throwing, so the notes are
    // checked as well as the end state.
    EXPECT_EQ(notes.str(), "");
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, 100);
    double incomes = 0;
    for (Substation* s : SubstationsControl::instance->Substations) {
        EXPECT_TRUE(s->Unlocked());
        EXPECT_TRUE(s->HasFullFunctionality);
        EXPECT_EQ(s->distribution->OnCounts, s->distribution->HouseCounts);
        incomes += s->CurrentIncome() + s->TotalRobbedAmount();  // thieves at work give it back when chased
    }
    // The four incomes are added in floating point, so the comparison allows the few units in the
    // last place that EXPECT_DOUBLE_EQ does.
    EXPECT_DOUBLE_EQ(incomes, ElectricityManagement::instance->CurrentProduction());

    auto dump = StateDump::Capture();
    EXPECT_EQ(dump["powerPlant"]["level"], 100);
    EXPECT_EQ(dump["substations"].size(), 4u);
    EXPECT_FALSE(dump["buttons"].empty());
}

}  // namespace

#ifdef ZENTORIA_EXE
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

TEST(SimulateCommand, AMalformedScriptExitsWithStatus2AndTheLineNumber) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("zentoria-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The temporary stream closes at the end of the statement, so the script is fully written
        // before the command reads it.
        std::ofstream(dir / "bad.script") << "wait 1\npress\n";
    }
    std::string command = std::string(ZENTORIA_EXE) + " simulate --script " + (dir / "bad.script").string() + " 2>" +
                          (dir / "err.txt").string();
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. WEXITSTATUS has a meaning just for a
    // process that ended by itself, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir / "err.txt");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("line 2: usage: press NAME"), std::string::npos) << message;
    std::filesystem::remove_all(dir);
}

}  // namespace
#endif

// The harness keeps what it found by name, yet always answers as a search of the scene would: the first
// live object of that name in creation order, after objects are made, destroyed, hidden or renamed.
TEST(Harness, FindingByNameFollowsTheScene) {
    Harness h(Harness::WithoutScene());
    zt::Scene& scene = zt::Scene::Main();
    // The empty builder adds no objects, so the names searched for below come from this test
    // alone.
    scene.Load("Names", 1, [](zt::Scene&) {});
    // Asked before any Lamp exists, so that a remembered miss would show up in the next search.
    EXPECT_EQ(h.find("Lamp"), nullptr);
    zt::GameObject& first = scene.CreateObject("Lamp");
    EXPECT_EQ(h.find("Lamp"), &first);  // made after a miss
    zt::GameObject& second = scene.CreateObject("Lamp");
    EXPECT_EQ(h.find("Lamp"), &first);  // a later one of the same name comes second
    // Hiding affects shown but not find: an inactive object keeps its place in the search.
    first.SetActive(false);
    EXPECT_EQ(h.find("Lamp"), &first);
    EXPECT_FALSE(h.shown("Lamp"));
    // The harness is not told of a rename, so what it keeps under a name has to be checked against
    // the object's current name.
    first.name = "Old lamp";
    EXPECT_EQ(h.find("Lamp"), &second);
    EXPECT_EQ(h.find("Old lamp"), &first);
    first.name = "Lamp";  // back to a name it held: it comes first again
    EXPECT_EQ(h.find("Lamp"), &first);
    first.name = "Old lamp";
    EXPECT_EQ(h.find("Lamp"), &second);
    second.name = "Old lamp";  // a name another object holds: the first made of the two answers
    EXPECT_EQ(h.find("Old lamp"), &first);
    first.name = "Spare";
    EXPECT_EQ(h.find("Old lamp"), &second);
    second.name = "Lamp";
    scene.Destroy(&second);
    // A destroyed object stops being found at once, although it is not released until the next
    // frame.
    EXPECT_EQ(h.find("Lamp"), nullptr);
    h.frames(1);  // the destroyed object is released
    // From here on "second" refers to a released object and must not be used; the search must not
    // reach it through anything kept from before.
    EXPECT_EQ(h.find("Lamp"), nullptr);
    EXPECT_EQ(h.find("Spare"), &first);
}
