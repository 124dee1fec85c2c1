/*
 * Keeps one line of progress on a terminal: Update draws it, no sooner or oftener than the limits
 * allow, and Clear wipes it. Both steer by _shown.
 */
#include "app/ProgressLine.h"

#include <unistd.h>

#include <chrono>

#include "sim/Milestones.h"

ProgressLine::ProgressLine(double total, std::FILE* out)
    : _total(total), _out(out), _terminal(::isatty(::fileno(out)) == 1), _start(Now()) {}

double ProgressLine::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ProgressLine::Update(double done) {
    if (!_terminal) return;
    const double now = Now();
    // The delay counts from construction; the first write skips the interval test.
    if (now - _start < ShowAfter || (_shown && now - _lastWrite < Every)) return;
    // A total of zero counts as done, avoiding a division by zero; 50 of 300 gives 16, as the cast
    // truncates.
    const int percent = _total > 0 ? static_cast<int>(100 * done / _total) : 100;
    // "\r" returns to the start of the line and "\033[K" clears what a longer line left there.
    std::fprintf(_out, "\r\033[Ksimulated %s of %s game time (%d%%); Ctrl+C stops with the table so far",
                 Milestones::Clock(done).c_str(), Milestones::Clock(_total).c_str(), percent);
    std::fflush(_out);
    _shown = true;
    _lastWrite = now;
}

void ProgressLine::Clear() {
    if (!_shown) return;
    std::fputs("\r\033[K", _out);
    std::fflush(_out);
    _shown = false;
}
