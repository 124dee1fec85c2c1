#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {

// A tappable box in the object's plane, `size` world units (times the object's scale) around `offset`.
class BoxCollider : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{};

    Rect WorldRect() const;
};

}  // namespace zt
