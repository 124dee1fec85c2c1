#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"

namespace zt {

// Draws a polyline through world points (or points local to the object), such as a cable. It has two
// material slots: slot 1 is the line's body, slot 0 what is laid over it (a cable's hum scrolling along
// it); a line with one material fills slot 0 only and is drawn in it alone.
class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float widthMultiplier = 0.1f;
    Color startColor{}, endColor{};
    int sortingOrder = 0;
    std::array<std::shared_ptr<Material>, 2> sharedMaterials{std::make_shared<Material>(), nullptr};

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterials[0]; }
    void SetMaterials(std::shared_ptr<Material> over, std::shared_ptr<Material> body) {
        sharedMaterials = {std::move(over), std::move(body)};
    }

    int positionCount() const { return static_cast<int>(positions.size()); }
    // The points in world space.
    std::vector<Vec3> WorldPositions() const;
};

}  // namespace zt
