#pragma once
#include "platform/Component.h"

// Turns a wind tower's rotor: its base speed times the "ExtraWindSpeed" of the rotor's animator.
class WindRotor : public zt::Component {
public:
    float degreesPerSecond = 90;

    void Update() override;
};
