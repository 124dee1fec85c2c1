#pragma once
#include "platform/Component.h"
#include "platform/LookClock.h"

// Turns a wind tower's rotor: its base speed times the boost's extra speed. Only seen, it turns when a
// frame is drawn, by the time since the frame before; a change of the extra speed turns it first for
// the time before, at the speed of that time.
class WindRotor : public zt::Component {
public:
    float degreesPerSecond = 90;

    float extraSpeed() const { return _extraSpeed; }
    void SetExtraSpeed(float speed);

    void OnEnable() override;
    void OnDisable() override;
    void OnWillRender() override;

private:
    // Turns the rotor for the time since it last turned.
    void CatchUp();
    float _extraSpeed = 1;
    zt::LookClock _clock;
};
