/*
 * Checks how a save records the moment of shutdown and how the next start turns it into elapsed
 * seconds. SaveAt saves under a manual clock and returns the stored number; tests then move the
 * clock and load. Clock, time zone and log level are process-wide settings, so TearDown resets
 * them, and a zone is set before the save that is read back in it.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "tests/SampleRecords.h"
#include "tests/TempDataFolder.h"

using zt::Clock;
using zt::DateTime;
using zt::Preferences;

namespace {

// 2024-03-31 00:30:00 UTC, half an hour before central Europe moves its clocks forward.
constexpr std::int64_t BeforeSpringForward = 638'474'418'000'000'000;
constexpr std::int64_t Hour = 3600 * Clock::TicksPerSecond;

class SaveTimeTest : public ::testing::Test {
protected:
    void SetUp() override { zt::Log::SetEchoLevel(zt::LogType::Exception); }
    void TearDown() override {
        Clock::UseSystem();
        Clock::SetTimeZone("");
        zt::Log::SetEchoLevel(zt::LogType::Log);
    }
    // The clock stays at utcTicks afterwards, so a test must move it before measuring elapsed
    // time. If no number was stored, std::stoll throws and the test fails.
    std::int64_t SaveAt(std::int64_t utcTicks) {
        Clock::UseManual(utcTicks);
        EXPECT_TRUE(SaveSystem::SaveOnShutDown(LateGameRecord(), 420.5f));
        return std::stoll(Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME));
    }
    TempDataFolder folder;
};

// The number is -9223372036854775808 + 638474418000000000. The zone's offset of one hour does not
// enter it: bit 63 marks the date as local while the ticks stay UTC.
TEST_F(SaveTimeTest, ShutdownTimeIsTheNegativePackedLocalDate) {
    Clock::SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(SaveAt(BeforeSpringForward), -8584897618854775808LL);  // bit 63 set, then the UTC ticks
    EXPECT_EQ(Preferences::GetFloat(StringKeys::OFFLINE_LIMIT), 420.5f);
    Preferences::Reload();  // both values are on the disk
    EXPECT_EQ(Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME), "-8584897618854775808");
    EXPECT_EQ(Preferences::GetFloat(StringKeys::OFFLINE_LIMIT), 420.5f);
    EXPECT_TRUE(SaveSystem::TryLoadPlayer());
}

struct ZoneCase {
    const char* zone;
    const char* localText;  // the local time of BeforeSpringForward
    std::int64_t elapsedSeconds;  // to BeforeSpringForward + 2 h
};

class SaveTimeZoneTest : public SaveTimeTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(SaveTimeZoneTest, LocalDateAndElapsedSecondsFromTheUtcInstants) {
    const auto& c = GetParam();
    // POSIX zone strings count westward, so IST-5:30 lies east of UTC: 00:30 plus 5:30 is 06:00.
    Clock::SetTimeZone(c.zone);
    const std::int64_t packed = SaveAt(BeforeSpringForward);
    const auto date = DateTime::FromBinary(packed);
    EXPECT_EQ(date.kind, DateTime::Kind::Local);
    EXPECT_EQ(DateTime::Text(DateTime::LocalTicks(DateTime::UtcTicksOf(date))), c.localText);
    // In CET the wall clock goes from 01:30 to 04:30 here. Subtracting local times would give
    // 10800 seconds, subtracting UTC instants gives 7200.
    Clock::UseManual(BeforeSpringForward + 2 * Hour);
    EXPECT_EQ(SaveSystem::LoadOnStartUp(), c.elapsedSeconds);
}

// Two real hours pass in every zone, also where the wall clock jumps by three.
INSTANTIATE_TEST_SUITE_P(Zones, SaveTimeZoneTest,
                         ::testing::Values(ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", "2024-03-31 01:30:00", 7200},
                                           ZoneCase{"IST-5:30", "2024-03-31 06:00:00", 7200},
                                           ZoneCase{"ACST-9:30", "2024-03-31 10:00:00", 7200},
                                           ZoneCase{"UTC0", "2024-03-31 00:30:00", 7200}),
                         [](const auto& info) {
                             // The zone's name, such as "CET" or "ACST": letters only.
                             std::string name;
                             // The cast is needed because std::isalpha is undefined for a negative
                             // char.
                             for (const char* c = info.param.zone; std::isalpha(static_cast<unsigned char>(*c)); ++c) name += *c;
                             return name;
                         });

TEST_F(SaveTimeTest, ElapsedSecondsAreTruncatedAndNegativeWhenTheClockWasSetBack) {
    Clock::SetTimeZone("IST-5:30");
    SaveAt(BeforeSpringForward);
    // One tick short of 96 seconds, so rounding instead of truncating would give 96.
    Clock::UseManual(BeforeSpringForward + 95 * Clock::TicksPerSecond + 9'999'999);
    EXPECT_EQ(SaveSystem::LoadOnStartUp(), 95);
    // Still measured from the same save, so the load above must leave the stored time as it was.
    Clock::UseManual(BeforeSpringForward - 3 * Hour);
    EXPECT_EQ(SaveSystem::LoadOnStartUp(), -3 * 3600);
}

TEST_F(SaveTimeTest, MissingOrUnreadableShutdownTimeGivesAVeryLargeNumber) {
    Clock::SetTimeZone("UTC0");
    Clock::UseManual(BeforeSpringForward);
    const std::int64_t sinceYearOne = BeforeSpringForward / Clock::TicksPerSecond;
    EXPECT_EQ(SaveSystem::LoadOnStartUp(), sinceYearOne);
    // Reading "12x" as 12 ticks would show: it leaves 63847441799 full seconds, one less than the
    // expected 63847441800.
    for (const char* bad : {"", "soon", "12x", "99999999999999999999999"}) {
        Preferences::SetString(StringKeys::LAST_SHUTDOWN_TIME, bad);
        EXPECT_EQ(SaveSystem::LoadOnStartUp(), sinceYearOne) << bad;
    }
}

TEST(DateTimeTest, PackedFormOfOtherKindsAndOutOfRangeValues) {
    const std::int64_t utc = BeforeSpringForward | (std::int64_t{1} << 62);
    EXPECT_EQ(DateTime::FromBinary(utc).kind, DateTime::Kind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc).ticks, BeforeSpringForward);
    EXPECT_EQ(DateTime::FromBinary(BeforeSpringForward).kind, DateTime::Kind::Unspecified);
    EXPECT_EQ(DateTime::FromBinary(DateTime::MaxTicks + 1).ticks, 0);
    // A local time just after year 1 in a zone east of UTC has negative UTC ticks, wrapped by 2^62.
    const std::int64_t packed = DateTime::ToBinaryLocal(-Hour);
    // The stored ticks are 2^62 - 36000000000; reading has to undo the wrap to get the negative
    // value back.
    EXPECT_EQ(DateTime::FromBinary(packed).ticks, -Hour);
    EXPECT_EQ(DateTime::Text(0), "0001-01-01 00:00:00");
}

}  // namespace
