#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class GameObject;
class Transform;
}

// Keeps a billboard of the interface over its object in the world as the camera moves. It is placed only
// when a frame is drawn (or a tap is aimed, which aims at what was drawn): a headless run never moves it.
class UIWorldFollower : public zt::Component {
public:
    zt::Transform* Target = nullptr;
    zt::Vec3 WorldOffset{};
    // When both are set, Content is shown only while VisibleWith is shown in the world.
    zt::GameObject* Content = nullptr;
    zt::GameObject* VisibleWith = nullptr;

    void LateUpdate() override;
    void OnWillRender() override;
    // Over its target as the main camera sees it now.
    void Place();

private:
    std::uint64_t _checkedAt = 0;  // the hierarchy's version when the content last followed VisibleWith
};
