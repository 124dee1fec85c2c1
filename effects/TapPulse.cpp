#include "effects/TapPulse.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"

void TapPulse::Awake() { _restScale = transform().localScale; }

void TapPulse::Pulse() {
    _left = Seconds;
    Apply();
}

void TapPulse::Update() {
    if (_left <= 0) return;
    _left = std::max(0.f, _left - zt::Time::unscaledDeltaTime());
    Apply();
}

void TapPulse::Apply() {
    const float s = 1 + (PeakScale - 1) * Strength();
    transform().localScale = {_restScale.x * s, _restScale.y * s, _restScale.z};
}
