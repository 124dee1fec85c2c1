/*
 * Swells an object on Pulse, then shrinks it evenly to the scale read in Awake.
 */
#include "effects/TapPulse.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"

void TapPulse::Awake() { _restScale = transform().localScale; }

// Restarted so that time spent disabled is not counted.
void TapPulse::OnEnable() { _clock.Start(zt::Time::realtimeSinceStartup()); }

void TapPulse::Pulse() {
    _left = Seconds;
    _clock.Start(zt::Time::realtimeSinceStartup());
    Apply();
}

void TapPulse::OnWillRender() {
    const float seconds = _clock.Step(zt::Time::realtimeSinceStartup());
    if (_left <= 0) return;
    _left = std::max(0.f, _left - seconds);
    Apply();
}

void TapPulse::Apply() {
    // With 0.09 seconds left, strength is 0.5 and the scale 1.1.
    const float s = 1 + (PeakScale - 1) * Strength();
    transform().localScale = {_restScale.x * s, _restScale.y * s, _restScale.z};
}
