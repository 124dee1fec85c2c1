#pragma once
#include <exception>
#include <thread>

namespace frontend {

// The game's first step, taken on a helper thread while the window opens. That step loads the scene
// the boot scene names and wakes its components (their Awake and OnEnable); none of it reads the
// screen's size, the window's input or the sound, which are set up meanwhile (the scene's layout and
// its sounds start in the second step). What it may reach besides (the preferences, the data folder,
// the log) is not touched by the window's opening. The frame loop, told the step was taken, draws its
// first frame without taking it again.
class FirstStep {
public:
    // Starts the step at once; without a thread to spare, takes it here and now.
    explicit FirstStep(float seconds);
    // Waits for the step if it is still under way; what it threw is dropped.
    ~FirstStep();
    FirstStep(const FirstStep&) = delete;
    FirstStep& operator=(const FirstStep&) = delete;

    // Waits for the step and gives its length in seconds; rethrows what it threw.
    float Taken();

private:
    void Take();

    float _seconds;
    std::thread _helper;
    std::exception_ptr _failure;
};

}  // namespace frontend
