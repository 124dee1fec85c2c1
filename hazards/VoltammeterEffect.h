#pragma once
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class ParticleSystem;
}

// The glow on a cable meter: a particle for every boosted frame, in the colour of the needle's place on
// the dial (green when low, red near the fire mark). Only the dial of the region in the circuit, which
// alone carries the boost, has its effect enabled.
class VoltammeterEffect : public zt::Component {
public:
    zt::ParticleSystem* EffectParticleSystem = nullptr;  // found among the children at creation
    // The colour at each share of the dial, from 0 to 1, in rising order.
    std::vector<std::pair<float, zt::Color>> Colors;

    void Blink();
    void setColor(float lerpValue);
    // The colour of `lerpValue` (clamped to the dial) between the two nearest keys.
    zt::Color Evaluate(float lerpValue) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
