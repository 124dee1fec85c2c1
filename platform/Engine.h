#pragma once

namespace zt {

// The frame loop shared by the window, the headless runs and the tests.
class Engine {
public:
    // One frame covering `realSeconds` of real time: pointer routing, the scene's frame, a pending
    // scene load, and the end of the frame's input. The manual wall clock (tests) advances with it.
    static void Step(float realSeconds);
    // Forgets all objects, a scene load asked for and not yet made, time, input and app state (tests;
    // not the preferences).
    static void Reset();
};

}  // namespace zt
