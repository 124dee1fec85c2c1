/*
 * Converts tick counts to and from the packed date form and prints them. Clock supplies the zone
 * offset, in seconds, wherever local and UTC time meet.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cstdio>

#include "platform/Time.h"

namespace zt {

std::int64_t DateTime::LocalTicks(std::int64_t utcTicks) {
    return utcTicks + Clock::LocalOffsetSeconds(utcTicks) * Clock::TicksPerSecond;
}

std::int64_t DateTime::ToBinaryLocal(std::int64_t utcTicks) {
    std::int64_t stored = utcTicks;
    // The wrap keeps bit 62 clear for a negative count: -1 is stored as 2^62 - 1, and FromBinary
    // turns it back into -1.
    if (stored < 0) stored += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LocalMask);
}

DateTime::Unpacked DateTime::FromBinary(std::int64_t packed) {
    const auto bits = static_cast<std::uint64_t>(packed);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    Unpacked date;
    if (bits & LocalMask) {
        // Only the top day of the 62-bit range is read as negative: an hour before year 1 is
        // stored as 2^62 - 36'000'000'000 and comes back as -36'000'000'000.
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        date.kind = Kind::Local;
    } else {
        date.kind = (bits & UtcMask) ? Kind::Utc : Kind::Unspecified;
    }
    if (ticks < -TicksPerDay || ticks > MaxTicks) return {};
    date.ticks = ticks;
    return date;
}

std::int64_t DateTime::UtcTicksOf(const Unpacked& date) {
    if (date.kind != Kind::Unspecified) return date.ticks;
    return date.ticks - Clock::LocalOffsetSeconds(date.ticks) * Clock::TicksPerSecond;
}

std::string DateTime::Text(std::int64_t ticks) {
    using namespace std::chrono;
    // Rounds down, where the division alone rounds toward zero: one tick before the Unix epoch
    // gives 0 - 1 = -1 second, printed as 23:59:59 of the day before.
    const std::int64_t seconds = (ticks - Clock::UnixEpochTicks) / Clock::TicksPerSecond -
                                 ((ticks - Clock::UnixEpochTicks) % Clock::TicksPerSecond < 0 ? 1 : 0);
    const sys_seconds instant{std::chrono::seconds(seconds)};
    const auto day = floor<days>(instant);
    const year_month_day ymd{day};
    const hh_mm_ss time{instant - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace zt
