#include "frontend/FrameLoop.h"

#include <algorithm>

#include "frontend/Renderer.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "ui/Settings.h"
#include "platform/StopSignals.h"

namespace frontend {

bool FrameLoop::Turn() {
    if (!_host.Poll() || zt::Application::quitRequested() || zt::StopSignals::Received()) return false;
    const double start = _host.Now();
    const double frame = 1.0 / std::max(1, _options.fps > 0 ? _options.fps : Settings::frameRate());
    double elapsed = _last < 0 ? frame : std::min(start - _last, LongestCatchUp);
    _last = start;
    do {
        const double step = std::min(elapsed, LongestStep);
        zt::Engine::Step(static_cast<float>(step));
        elapsed -= step;
    } while (elapsed > 1e-9);
    if (_turns++ == 0) zt::Application::NotifyPause(false);  // the game is in the foreground from now on
    if (_host.Visible()) {
        _drawer.Draw(_host.renderer());
        _host.Present();
        ++_drawn;
        if (_options.maxFrames > 0 && _drawn >= _options.maxFrames) return false;
    }
    _host.WaitUntil(start + (_host.Visible() ? frame : HiddenInterval));
    return true;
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
