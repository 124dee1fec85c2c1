#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zt {

// A timed routine: a coroutine that a component starts and the scheduler resumes between frames.
// Inside, `co_await NextFrame{}`, `co_await WaitForSeconds{s}` (game time), `co_await
// WaitForSecondsRealtime{s}` (real time, unaffected by the time scale) and `co_await WaitUntil{pred}`.
class Routine {
public:
    enum class WaitKind { NextFrame, GameSeconds, RealSeconds, Until };

    struct promise_type {
        WaitKind wait = WaitKind::NextFrame;
        double until = 0;                 // game or real time at which the wait ends
        std::int64_t suspendedFrame = 0;  // a next-frame wait never ends in the frame it began
        std::function<bool()> condition;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !_h || _h.done(); }
    // True when the routine's current wait has ended at this game/real time and frame. The scheduler
    // asks every routine every frame: in line.
    bool Ready(double gameTime, double realTime, std::int64_t frame) const {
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
    // Runs the routine to its next wait; returns false when it has finished (or failed).
    bool Resume();
    std::exception_ptr Error() const { return _h ? _h.promise().error : nullptr; }

private:
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace zt
