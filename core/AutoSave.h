#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

// Saves a later game every minute of real time, so that a crash or a power cut loses at most that
// much, and saves once more when the game quits without having lost focus first.
class AutoSave : public zt::Component {
public:
    // Real seconds between two saves while a later game runs.
    float IntervalSeconds = 60;

    // True when the game is past its first game, the only time anything is saved.
    static bool Saving();

    void Start() override;
    void OnApplicationQuit() override;

private:
    zt::Routine SaveEveryInterval();
};
