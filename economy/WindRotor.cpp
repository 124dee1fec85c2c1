#include "economy/WindRotor.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void WindRotor::OnEnable() { _clock.Start(zt::Time::time()); }

void WindRotor::OnDisable() {
    CatchUp();
    _clock.Stop();
}

void WindRotor::OnWillRender() { CatchUp(); }

void WindRotor::CatchUp() {
    const float seconds = _clock.Step(zt::Time::time());
    if (seconds <= 0) return;
    auto* animator = gameObject().GetComponent<zt::Animator>();
    float factor = animator ? animator->GetFloat("ExtraWindSpeed") : 1.f;
    auto& angles = transform().localEulerAngles;
    angles.z = std::fmod(angles.z - degreesPerSecond * factor * seconds, 360.f);
}
