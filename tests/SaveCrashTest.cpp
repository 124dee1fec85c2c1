#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include "core/SaveSystem.h"
#include "platform/Log.h"
#include "platform/TextFile.h"
#include "tests/SampleRecords.h"
#include "tests/TempDataFolder.h"

namespace {

// The records the saving child writes: the late game with the money counting up.
Data Record(double money) {
    Data d = LateGameRecord();
    d.TotalSavedMoney = money;
    return d;
}

// A child saves again and again and is killed at random moments, in the middle of writing or
// renaming as often as not; after every kill the game must find a save that is one of those written,
// and never an older one than before.
TEST(SaveCrashTest, KilledWhileSavingAlwaysLeavesALoadableSave) {
    zt::Log::SetEchoLevel(zt::LogType::Exception);
    TempDataFolder folder;
    SaveSystem::SavePlayer(Record(0));
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    constexpr int Kills = 250;
    double last = 0;
    int tornTemporaries = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1; i < 1'000'000; ++i) SaveSystem::SavePlayer(Record(last + i));
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        tornTemporaries += zt::TextFile::Exists(zt::TextFile::TemporaryFor(SaveSystem::SaveFile()));

        auto loaded = SaveSystem::TryLoadPlayer();
        EXPECT_TRUE(loaded) << "kill " << kill << ": " << loaded.reason;
        if (!loaded) loaded = SaveSystem::TryLoadPlayer(SaveSystem::BackupFile());
        ASSERT_TRUE(loaded) << "kill " << kill << ": neither the save nor its backup loads: " << loaded.reason;
        EXPECT_EQ(*loaded.data, Record(loaded.data->TotalSavedMoney));
        EXPECT_GE(loaded.data->TotalSavedMoney, last);
        last = loaded.data->TotalSavedMoney;
        if (zt::TextFile::Exists(SaveSystem::BackupFile())) {
            EXPECT_TRUE(SaveSystem::TryLoadPlayer(SaveSystem::BackupFile()));
        }
    }
    std::cout << Kills << " kills, " << last << " saves completed, " << tornTemporaries
              << " kills left a half-written temporary file\n";
    EXPECT_GT(last, 0);
    zt::Log::SetEchoLevel(zt::LogType::Log);
}

}  // namespace
