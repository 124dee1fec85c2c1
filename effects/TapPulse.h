#pragma once
#include "platform/Component.h"
#include "platform/LookClock.h"
#include "platform/Math.h"

// The visible answer to a tap: the object swells at once and eases back to its size, as seen in the
// frames drawn (in real time, by the time since the frame before).
class TapPulse : public zt::Component {
public:
    static constexpr float PeakScale = 1.2f;
    static constexpr float Seconds = 0.18f;

    void Pulse();
    // 0 at rest, 1 right after a tap.
    float Strength() const { return _left / Seconds; }

    void Awake() override;
    void OnEnable() override;
    void OnWillRender() override;

private:
    void Apply();
    zt::Vec3 _restScale{1, 1, 1};
    float _left = 0;
    zt::LookClock _clock;
};
