#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// The visible answer to a tap: the object swells at once and eases back to its size.
class TapPulse : public zt::Component {
public:
    static constexpr float PeakScale = 1.2f;
    static constexpr float Seconds = 0.18f;

    void Pulse();
    // 0 at rest, 1 right after a tap.
    float Strength() const { return _left / Seconds; }

    void Awake() override;
    void Update() override;

private:
    void Apply();
    zt::Vec3 _restScale{1, 1, 1};
    float _left = 0;
};
