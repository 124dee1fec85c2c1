#pragma once
#include <cstdint>

namespace zt {

// Frame time of the game: scaled time drives the game, unscaled (real) time drives real-time waits.
class Time {
public:
    static float deltaTime() { return _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    // Seconds of game time since start (the sum of scaled frame times).
    static double time() { return _time; }
    // Seconds of real time since start (the sum of unscaled frame times).
    static double realtimeSinceStartup() { return _realtime; }
    static std::int64_t frameCount() { return _frameCount; }

    // Called by the engine at the start of each frame with the real time that the frame covers.
    static void BeginFrame(float unscaledDelta);
    static void Reset();

private:
    static inline float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    static inline double _time = 0, _realtime = 0;
    static inline std::int64_t _frameCount = 0;
};

// The wall clock and the local time zone. Tests and simulations switch to a manual clock that only
// moves when told, and may set any POSIX time zone.
class Clock {
public:
    // 100-nanosecond ticks since 1 January of year 1, 00:00 UTC.
    static std::int64_t UtcTicks();
    // Offset of local time from UTC, in seconds, at the instant given in UTC ticks.
    static std::int64_t LocalOffsetSeconds(std::int64_t utcTicks);

    static void UseManual(std::int64_t utcTicks);
    // Moves the manual clock; it stops at the ends of the calendar (years 1 and 9999), and NaN moves it not.
    static void AdvanceManual(double seconds);
    static void UseSystem();
    static bool IsManual() { return _manual; }
    // A POSIX TZ value ("CET-1CEST,M3.5.0,M10.5.0/3") or a zone name; empty restores the machine's zone.
    static void SetTimeZone(const char* tz);

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

private:
    static inline bool _manual = false;
    static inline std::int64_t _manualTicks = 0;
    static inline double _manualFraction = 0;
};

}  // namespace zt
