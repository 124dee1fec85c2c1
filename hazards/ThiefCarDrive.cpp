/*
 * Computes the car's place from the animator's current state and time on each late update, and
 * shows the thief to match.
 */
#include "hazards/ThiefCarDrive.h"

#include <algorithm>
#include <string>

#include "hazards/SubPole.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

void ThiefCarDrive::Awake() { _animator = gameObject().GetComponent<zt::Animator>(); }

zt::Vec3 ThiefCarDrive::PositionAt(const char* state, float t, float length) const {
    // The share is held within 0 to 1; a state without length counts as finished, so an arrival is
    // parked at once.
    const float k = length > 0 ? std::clamp(t / length, 0.f, 1.f) : 1.f;
    // Comparing as std::string compares the text; two char pointers would compare addresses.
    const std::string s = state;
    if (s == SubPole::ArriveState) {
        const float left = 1 - k;  // eases out: fast down the road, slow into the spot
        return ParkedAt - zt::Vec3{Distance * left * left, 0, 0};
    }
    // With Distance 10, halfway through leaving the car is 2.5 past the spot; halfway through
    // arriving it is 2.5 short of it.
    if (s == SubPole::LeaveState) return ParkedAt + zt::Vec3{Distance * k * k, 0, 0};
    return ParkedAt;
}

void ThiefCarDrive::LateUpdate() {
    if (!_animator) return;
    const std::string& state = _animator->currentState();
    transform().localPosition = PositionAt(state.c_str(), _animator->stateTime(), _animator->StateLength(state));
    if (Thief)
        if (auto* look = Thief->GetComponent<zt::SpriteRenderer>()) look->SetEnabled(state == SubPole::RobState);
}
