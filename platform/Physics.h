#pragma once
#include <cstdint>
#include <optional>

#include "platform/Input.h"
#include "platform/Math.h"

namespace zt {

class BoxCollider;
class Camera;
class GameObject;

struct RaycastHit {
    GameObject* gameObject = nullptr;
    BoxCollider* collider = nullptr;
    Vec3 point{};
};

// Ray casts from a camera through a screen point into the colliders of the scene.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xffffffffu;
    // The nearest shown collider (smallest z, then the latest created) whose layer is in `layerMask`.
    static std::optional<RaycastHit> Raycast(const Camera& camera, Vec2 screenPoint, std::uint32_t layerMask = AllLayers);
    // The world object that the primary pointer went down on in this frame, through the main camera;
    // null when it went down on a user-interface element or on nothing tappable. Every tappable thing
    // asks every frame; in most frames nothing went down.
    static GameObject* PressedObject() { return Input::primary().pressed ? ObjectUnderPointer() : nullptr; }

private:
    static GameObject* ObjectUnderPointer();
};

}  // namespace zt
