#pragma once
#include <memory>

#include "platform/Component.h"

namespace zt {
struct Material;
}

// The boosted look's texture sheet, played as AnimatedLine plays the humming one (when a frame is drawn).
class AnimatedBoostedLine : public zt::Component {
public:
    int uvAnimationTileX = 1;
    int uvAnimationTileY = 1;
    float framesPerSecond = 0;
    std::shared_ptr<zt::Material> HumMaterial_Boosted;

    void OnWillRender() override;
};
