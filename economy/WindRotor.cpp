#include "economy/WindRotor.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void WindRotor::Update() {
    auto* animator = gameObject().GetComponent<zt::Animator>();
    float factor = animator ? animator->GetFloat("ExtraWindSpeed") : 1.f;
    auto& angles = transform().localEulerAngles;
    angles.z = std::fmod(angles.z - degreesPerSecond * factor * zt::Time::deltaTime(), 360.f);
}
