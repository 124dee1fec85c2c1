#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class SpriteRenderer;
}

// Makes a flame flicker, or a puff of smoke rise, grow and fade over and over, while it is shown: worked
// out from the game time when a frame is drawn.
class FireLook : public zt::Component {
public:
    bool Smoke = false;
    float Phase = 0;  // seconds added to the clock, so that neighbours do not move in step

    void Awake() override;
    void OnWillRender() override;

    // How high a puff has risen, as a share of its rise, `t` seconds into its life.
    static float PuffRise(float t);

    static constexpr float PuffSeconds = 2.2f;
    static constexpr float PuffRiseUnits = 1.4f;

private:
    zt::SpriteRenderer* _look = nullptr;
    zt::Vec3 _start{}, _scale{1, 1, 1};
    float _alpha = 1;
};
