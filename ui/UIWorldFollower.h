#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace zt

// Keeps a billboard of the interface over its object in the world as the camera moves. It is placed only
// when a frame is drawn (or a tap is aimed, which aims at what was drawn): a headless run never moves it,
// and from frame to frame it costs nothing.
//
// A billboard that must not hide what stands round its object (a button over a crowded corner of the
// world) is given spots to choose from, each an offset from the object and the point of the billboard
// put there, and the pictures to keep clear of: it takes the first spot where it lies whole on the
// screen over none of them, or, where none is clear, the one on the screen that covers the least.
class UIWorldFollower : public zt::Component {
public:
    struct Spot {
        zt::Vec3 worldOffset;
        zt::Vec2 pivot;
    };

    zt::Transform* Target = nullptr;
    zt::Vec3 WorldOffset{};
    std::vector<Spot> Spots;  // when set, these instead of WorldOffset
    std::vector<const zt::SpriteRenderer*> KeepClear;

    void OnWillRender() override;
    // Over its target as the main camera sees it now.
    void Place();

private:
    void PlaceAt(zt::RectTransform& rect, const Spot& spot, float canvasScale) const;
    // Screen area of the pictures kept clear that the billboard covers where it stands now; a
    // billboard reaching off the screen counts as covering all.
    float Covered(const zt::RectTransform& rect) const;
};
