#pragma once
#include "platform/Component.h"

class TapPulse;

// What the power handle and a building's tap area share: a tap raises the boost, and from one second
// after the last tap a chain of decay steps, one every 0.1 s, takes it back down to its base.
class BoostTap : public zt::Component {
public:
    static constexpr float DecayDelaySeconds = 1.0f;
    static constexpr float DecayStepSeconds = 0.1f;

    bool CanEmpty = false;               // more than a second since the last tap: the decay may start
    float CanEmptyTimer = 0;             // seconds since the last tap
    bool MustHinder = false;             // the boost still has to come down
    bool StopCommandInProgress = false;  // the decay chain runs
    TapPulse* Pulse = nullptr;           // the tap's visible answer; may be absent

    // Starts the decay chain, unless it already runs.
    void StopBoost();
    // One decay step.
    void Hinder();

    void Update() override;

protected:
    // After a tap has raised the boost: the wait for the decay starts again.
    void Tapped();
};
