#include "platform/Routine.h"

#include "platform/Time.h"

namespace zt {

bool Routine::Ready(double gameTime, double realTime, std::int64_t frame) const {
    if (Done()) return false;
    const auto& p = _h.promise();
    switch (p.wait) {
        case WaitKind::NextFrame: return frame > p.suspendedFrame;
        case WaitKind::GameSeconds: return gameTime >= p.until;
        case WaitKind::RealSeconds: return realTime >= p.until;
        case WaitKind::Until: return frame > p.suspendedFrame && p.condition && p.condition();
    }
    return false;
}

bool Routine::Resume() {
    if (Done()) return false;
    _h.resume();
    return !_h.done();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::NextFrame;
    h.promise().suspendedFrame = Time::frameCount();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::GameSeconds;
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
