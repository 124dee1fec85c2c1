#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Animator;
class GameObject;
}  // namespace zt

// Moves the thief car along the road as its animation plays: it drives in and slows to its parking
// spot, waits there while the thief robs (the thief shows only then), and drives off.
class ThiefCarDrive : public zt::Component {
public:
    zt::Vec3 ParkedAt{};       // the car's local position while it is parked
    float Distance = 0;        // how far off the parking spot a drive begins and ends
    zt::GameObject* Thief = nullptr;

    // Where the car stands `t` seconds into the state `state` of an animation of `length` seconds.
    zt::Vec3 PositionAt(const char* state, float t, float length) const;

    void Awake() override;
    void LateUpdate() override;

private:
    zt::Animator* _animator = nullptr;
};
