#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Transform;
}

// Keeps a billboard of the interface over its object in the world as the camera moves.
class UIWorldFollower : public zt::Component {
public:
    zt::Transform* Target = nullptr;
    zt::Vec3 WorldOffset{};

    void LateUpdate() override;
};
