/*
 * Computes a sprite's world rectangle from its transform, size and pivot.
 */
#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/GameObject.h"

namespace zt {

Rect SpriteRenderer::WorldRect() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    // A negative scale still gives a positive width and height.
    float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return {p.x - w * pivot.x, p.y - h * pivot.y, w, h};
}

}  // namespace zt
