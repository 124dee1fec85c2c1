#pragma once

namespace zt {

// The time that a look moving with time has to catch up on. Such a look is worked out when a frame is
// drawn (OnWillRender) instead of every frame, so that a headless run, which draws nothing, spends
// nothing on it; each drawn frame moves it on by the time since the one before. Started when the look
// appears (OnEnable), it leaves out the time its object was hidden, as an Update every frame would.
class LookClock {
public:
    // Time counts from `now` on.
    void Start(double now) {
        _last = now;
        _running = true;
    }
    // Time stops counting (the look was hidden).
    void Stop() { _running = false; }
    // The seconds from the last Start or Step to `now`; none while stopped.
    float Step(double now) {
        const double last = _last;
        _last = now;
        return _running && now > last ? static_cast<float>(now - last) : 0.f;
    }

private:
    double _last = 0;
    bool _running = false;
};

}  // namespace zt
