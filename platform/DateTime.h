#pragma once
#include <cstdint>
#include <string>

namespace zt {

// The packed 64-bit date form of the class library that the game's "LastShutdownTime" text holds:
// for a local time, bits 0 to 61 carry the UTC ticks of the instant (a negative count wrapped by adding
// 2^62) and bit 63 marks the local kind; otherwise bits 0 to 61 carry the ticks and bit 62 the kind.
// Ticks are 100 ns since 0001-01-01 00:00, as Clock::UtcTicks gives them.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    struct Unpacked {
        Kind kind = Kind::Unspecified;
        // UTC ticks of the instant for Local and Utc; wall-clock ticks for Unspecified.
        std::int64_t ticks = 0;
    };

    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    // 9999-12-31 23:59:59.9999999, the last tick the form can name.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // The packed value of the local time at this UTC instant.
    static std::int64_t ToBinaryLocal(std::int64_t utcTicks);
    // Empty kind-less zero for a value whose ticks lie outside year 1 to 9999.
    static Unpacked FromBinary(std::int64_t packed);
    // The UTC instant of an unpacked value; a wall-clock (unspecified) time is taken as local time.
    static std::int64_t UtcTicksOf(const Unpacked& date);
    static std::int64_t LocalTicks(std::int64_t utcTicks);
    // "YYYY-MM-DD HH:MM:SS" of ticks (no zone conversion).
    static std::string Text(std::int64_t ticks);

private:
    static constexpr std::uint64_t LocalMask = 1ULL << 63;
    static constexpr std::uint64_t UtcMask = 1ULL << 62;
    static constexpr std::uint64_t TicksMask = (1ULL << 62) - 1;
    static constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
};

}  // namespace zt
