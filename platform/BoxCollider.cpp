/*
 * Turns a collider's local box into an axis-aligned world rectangle.
 */
#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/GameObject.h"

namespace zt {

Rect BoxCollider::WorldRect() const {
    Vec3 s = transform().lossyScale();
    Vec3 c = transform().TransformPoint({offset.x, offset.y, 0});
    // A mirrored object has a negative scale; the absolute value keeps the rectangle's sides
    // positive.
    float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

}  // namespace zt
