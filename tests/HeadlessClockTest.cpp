#ifdef ZENTORIA_EXE
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/SubstationsControl.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "sim/Harness.h"
#include "tests/SampleRecords.h"
#include "tests/TempDataFolder.h"
#include "tests/ZentoriaCommand.h"

using zt::Clock;
using zt::Preferences;

namespace {

constexpr std::int64_t Hour = 3600 * Clock::TicksPerSecond;
constexpr float Limit = 7200;  // more than the hour away

// The network's income per second once the record is restored.
double IncomeOf(const Data& record) {
    Harness::Options options;
    options.scene = "";
    Harness game(options);
    Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    SaveSystem::SaveOnShutDown(record, Limit);
    game.load("GameScene");
    game.frames(1);
    return SubstationsControl::instance->TotalIncome;
}

// The UTC instant of the stored shutdown time.
std::int64_t StoredShutdown() {
    Preferences::Reload();
    const std::int64_t packed = std::stoll(Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME));
    return zt::DateTime::UtcTicksOf(zt::DateTime::FromBinary(packed));
}

struct ClockCase {
    const char* name;
    std::string args;         // after --data-dir; SCRIPT and OUT name files outside the data folder
    const char* script;
    std::int64_t movedTicks;  // how far the script moves a manual wall clock, its waits included
};

// A headless run on a player's own data folder lives on the machine's clock: it credits the real time
// away and saves the real time of its end, so that the next start credits nothing twice.
TEST(HeadlessClock, ARunOnAPlayersFolderCreditsTheRealAbsenceAndSavesTheRealTime) {
    zt::Log::SetEchoLevel(zt::LogType::Warning);
    const Data record = RegionOneGame();
    const double income = IncomeOf(record);
    ASSERT_GT(income, 0);
    const ClockCase cases[] = {
        {"play", "play", "", 0},
        {"screenshot", "screenshot --script SCRIPT --out OUT", "wait 2\nfocus lost\n", 0},
        {"simulate", "simulate --script SCRIPT", "wait 2\nfocus lost\n", 0},
        // A script that moves the clock plays on a manual clock that starts at the real now.
        {"simulate with wallclock", "simulate --script SCRIPT", "wait 2\nwallclock 600\nfocus lost\n", 602 * Clock::TicksPerSecond},
    };
    for (const ClockCase& c : cases) {
        TempDataFolder outside;
        const auto script = outside / "run.script", out = outside / "run.png";
        zt::TextFile::Replace(script, c.script);
        TempDataFolder folder;
        Preferences::SetInt(StringKeys::FIRST_GAME, 0);
        Clock::UseManual(Clock::UtcTicks() - Hour);  // the player closed the game an hour ago
        ASSERT_TRUE(SaveSystem::SaveOnShutDown(record, Limit));
        Clock::UseSystem();

        std::string args = c.args;
        if (auto at = args.find("SCRIPT"); at != std::string::npos) args.replace(at, 6, Quote(script.string()));
        if (auto at = args.find("OUT"); at != std::string::npos) args.replace(at, 3, Quote(out.string()));
        const std::int64_t before = Clock::UtcTicks();
        auto run = RunZentoria("--data-dir " + Quote(folder.path().string()) + " " + args);
        const std::int64_t after = Clock::UtcTicks();
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err;

        const std::int64_t saved = StoredShutdown();
        EXPECT_GE(saved, before + c.movedTicks) << c.name;
        EXPECT_LE(saved, after + c.movedTicks + Clock::TicksPerSecond) << c.name;  // within a second
        // The hour away is credited, plus the few seconds of play.
        const double earned = SaveSystem::TryLoadPlayer().data->TotalSavedMoney - record.TotalSavedMoney;
        EXPECT_GE(earned, 3600 * income) << c.name;
        EXPECT_LE(earned, 3700 * income) << c.name;
    }
    zt::Log::SetEchoLevel(zt::LogType::Log);
}

}  // namespace
#endif
