#pragma once
#include <cstdint>

#include "frontend/SceneDrawer.h"

namespace frontend {

// What the frame loop needs from a window: its events, whether it can be seen, a surface to draw on,
// and a clock to pace the frames by.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    // Handles the pending events; false once the player closed the window or asked to quit.
    virtual bool Poll() = 0;
    virtual bool Visible() const = 0;
    virtual Renderer& renderer() = 0;
    virtual void Present() = 0;
    virtual double Now() const = 0;  // seconds
    // Waits until that time, or less when the player's input arrives meanwhile.
    virtual void WaitUntil(double seconds) = 0;
    // Whether the window has the keyboard focus, and when (on the clock of Now) the player last
    // touched it; a window without either is always in use.
    virtual bool Focused() const { return true; }
    virtual double LastInput() const { return Now(); }
    // Seconds between the display's refreshes when presenting waits for the next one (vsync); 0 when
    // presenting returns at once.
    virtual double VsyncInterval() const { return 0; }
};

// The steady loop of the window: the game steps by the real time that passed, and a frame is drawn
// only while the window can be seen. A hidden or minimised game keeps running, as a phone game left
// open does, at a slow pace that costs nothing to draw. A game left alone, or behind another window,
// draws less often; the first input brings the full rate back. The game's time never depends on the
// rate.
class FrameLoop {
public:
    struct Options {
        int fps = 0;  // 0 follows the player's frame rate setting from one frame to the next
        std::int64_t maxFrames = 0;  // quit after this many drawn frames; 0 for no limit
        // Seconds of the game's first step when it was taken before the loop began (FirstStep): the
        // first turn draws without stepping. 0 when the loop takes every step itself.
        float firstStepTaken = 0;
    };
    // Steps of the game while hidden, in seconds: timers stay on time without spinning the processor.
    static constexpr double HiddenInterval = 0.1;
    // The longest single step; a longer gap (a stalled machine) is played as several steps.
    static constexpr double LongestStep = 0.1;
    // More than this much lost time at once (a machine that slept) is not made up for.
    static constexpr double LongestCatchUp = 60;
    // Left alone this long, the game draws at IdleRate (or the chosen rate, if lower): numbers still
    // count up smoothly enough to watch, at half the cost.
    static constexpr double IdleAfter = 30;
    static constexpr int IdleRate = 30;
    // Behind another window the game is glanced at, not played.
    static constexpr int UnfocusedRate = 10;

    // Frames a second for the chosen rate, the focus, and the seconds since the last input.
    static int Rate(int chosen, bool focused, double sinceInput);
    // The first turn's step for `fps` (0: the player's setting), as a window just opened takes it: in
    // front and in use.
    static float FirstStepSeconds(int fps);

    FrameLoop(FrameHost& host, Options options) : _host(host), _options(options) {}

    // Runs until the player quits (or a stop signal comes); then the game hears that it lost focus and
    // is quitting, which saves it.
    void Run();
    // One turn: events, the game's steps, a drawing when shown, the wait for the next turn. False
    // when the loop should end.
    bool Turn();

private:
    FrameHost& _host;
    SceneDrawer _drawer;
    Options _options;
    double _last = -1;
    std::int64_t _drawn = 0, _turns = 0;
};

}  // namespace frontend
