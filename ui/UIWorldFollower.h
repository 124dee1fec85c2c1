#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Transform;
}

// Keeps a billboard of the interface over its object in the world as the camera moves. It is placed only
// when a frame is drawn (or a tap is aimed, which aims at what was drawn): a headless run never moves it,
// and from frame to frame it costs nothing.
class UIWorldFollower : public zt::Component {
public:
    zt::Transform* Target = nullptr;
    zt::Vec3 WorldOffset{};

    void OnWillRender() override;
    // Over its target as the main camera sees it now.
    void Place();
};
