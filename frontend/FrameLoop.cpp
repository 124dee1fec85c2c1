#include "frontend/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "frontend/Renderer.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "ui/Settings.h"
#include "platform/StopSignals.h"

namespace frontend {

bool FrameLoop::Turn() {
    if (!_host.Poll() || zt::Application::quitRequested() || zt::StopSignals::Received()) return false;
    const double start = _host.Now();
    const int chosen = _options.fps > 0 ? _options.fps : Settings::frameRate();
    const double frame = 1.0 / Rate(chosen, _host.Focused(), start - _host.LastInput());
    double elapsed = _last < 0 ? frame : std::min(start - _last, LongestCatchUp);
    _last = start;
    if (_turns > 0 || _options.firstStepTaken <= 0) {
        do {
            const double step = std::min(elapsed, LongestStep);
            zt::Engine::Step(static_cast<float>(step));
            elapsed -= step;
        } while (elapsed > 1e-9);
    }
    if (_turns++ == 0) zt::Application::NotifyPause(false);  // the game is in the foreground from now on
    if (!_host.Visible()) {
        _host.WaitUntil(start + HiddenInterval);
        return true;
    }
    _drawer.Draw(_host.renderer());
    _host.Present();
    ++_drawn;
    if (_options.maxFrames > 0 && _drawn >= _options.maxFrames) return false;
    const double refresh = _host.VsyncInterval();
    if (refresh <= 0) {
        _host.WaitUntil(start + frame);
        return true;
    }
    // The present returned at a refresh; the next frame is shown the nearest whole number of
    // refreshes later. Sleeping until a quarter refresh past the one before leaves most of a refresh
    // to draw in, and the present then waits for the refresh that is due. At the display's own rate
    // the present's wait is the whole pace.
    const double refreshes = std::max(1.0, std::round(frame / refresh));
    if (refreshes > 1) _host.WaitUntil(_host.Now() + (refreshes - 0.75) * refresh);
    return true;
}

int FrameLoop::Rate(int chosen, bool focused, double sinceInput) {
    chosen = std::max(1, chosen);
    if (!focused) return std::min(chosen, UnfocusedRate);
    if (sinceInput >= IdleAfter) return std::min(chosen, IdleRate);
    return chosen;
}

float FrameLoop::FirstStepSeconds(int fps) {
    return static_cast<float>(1.0 / Rate(fps > 0 ? fps : Settings::frameRate(), true, 0));
}

void FrameLoop::Run() {
    while (Turn()) {
    }
    // Closing the window is leaving the game: it hears the loss of focus first, so it saves as it
    // does when a phone sends it to the background, then the quit.
    zt::Application::NotifyFocus(false);
    zt::Application::NotifyQuit();
}

}  // namespace frontend
