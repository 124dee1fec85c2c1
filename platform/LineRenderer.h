#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"

namespace zt {

// Draws a polyline through world points (or points local to the object), such as a cable.
class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float widthMultiplier = 0.1f;
    Color startColor{}, endColor{};
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // The points in world space.
    std::vector<Vec3> WorldPositions() const;
};

}  // namespace zt
