/*
 * Gives a line's points in world space, passing local ones through the object's transform in
 * order.
 */
#include "platform/LineRenderer.h"

#include "platform/GameObject.h"

namespace zt {

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (Vec3 p : positions) out.push_back(transform().TransformPoint(p));
    return out;
}

}  // namespace zt
