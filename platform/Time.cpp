/*
 * Keeps two kinds of time: frame time, summed up by one BeginFrame call per frame, and calendar
 * time in 100-nanosecond ticks. Calendar time comes from the system until UseManual sets a value,
 * and then changes only when told. All of it is static state shared by the whole program.
 */
#include "platform/Time.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/DateTime.h"

namespace zt {

void Time::BeginFrame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    _unscaledDeltaTime = unscaledDelta;
    // Only game time is scaled: at scale 0.5, a frame of 0.02 s adds 0.01 to _time and 0.02 to
    // _realtime.
    _deltaTime = unscaledDelta * _timeScale;
    _time += _deltaTime;
    _realtime += unscaledDelta;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _timeScale = 1;
    _time = _realtime = 0;
    _frameCount = 0;
}

std::int64_t Clock::UtcTicks() {
    if (_manual) return _manualTicks;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

std::int64_t Clock::LocalOffsetSeconds(std::int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

void Clock::UseManual(std::int64_t utcTicks) {
    _manual = true;
    _manualTicks = utcTicks;
    _manualFraction = 0;
}

void Clock::AdvanceManual(double seconds) {
    if (std::isnan(seconds)) return;
    // The clock stays within the calendar (year 1 to 9999), which also keeps every double converted
    // below inside the range of the ticks.
    const double ticks = seconds * TicksPerSecond + _manualFraction;
    const double toEnd = static_cast<double>(DateTime::MaxTicks - _manualTicks);
    const double toStart = -static_cast<double>(_manualTicks);
    if (ticks >= toEnd) {
        _manualTicks = DateTime::MaxTicks;
        _manualFraction = 0;
        return;
    }
    if (ticks <= toStart) {
        _manualTicks = 0;
        _manualFraction = 0;
        return;
    }
    // Rounding down keeps the carried fraction from going negative on backward steps: -2.25 ticks
    // moves the clock by -3 and carries 0.75 into the next call.
    const double whole = std::floor(ticks);
    _manualTicks += static_cast<std::int64_t>(whole);
    _manualFraction = ticks - whole;
}

void Clock::UseSystem() { _manual = false; }

void Clock::SetTimeZone(const char* tz) {
    if (tz && *tz)
        setenv("TZ", tz, 1);
    else
        unsetenv("TZ");
    // localtime_r need not look at TZ again by itself, so the change is applied here.
    tzset();
}

}  // namespace zt
