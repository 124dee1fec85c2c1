#pragma once
#include "platform/Component.h"
#include "platform/LookClock.h"

// Turns a wind tower's rotor: its base speed times the "ExtraWindSpeed" of the rotor's animator. Only
// seen, it turns when a frame is drawn, by the time since the frame before; whoever changes the speed
// has it catch up first, so that the time before turns at the speed of that time.
class WindRotor : public zt::Component {
public:
    float degreesPerSecond = 90;

    // Turns the rotor for the time since it last turned, at the speed of that time.
    void CatchUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnWillRender() override;

private:
    zt::LookClock _clock;
};
