/*
 * Each wait notes in the coroutine's promise what it waits for, and Ready() reads those notes to
 * tell when Resume() may run it on.
 */
#include "platform/Routine.h"

#include "platform/Time.h"

namespace zt {

bool Routine::Resume() {
    if (Done()) return false;
    _h.resume();
    // A routine that threw also counts as done here; its exception stays in the promise for
    // Error().
    return !_h.done();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::NextFrame;
    h.promise().suspendedFrame = Time::frameCount();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::GameSeconds;
    // The delay counts from the moment of suspension, not from the start of the routine.
    h.promise().until = Time::time() + seconds;
    h.promise().suspendedFrame = Time::frameCount();
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::RealSeconds;
    h.promise().until = Time::realtimeSinceStartup() + seconds;
    h.promise().suspendedFrame = Time::frameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::WaitKind::Until;
    h.promise().condition = condition;
    h.promise().suspendedFrame = Time::frameCount();
}

}  // namespace zt
