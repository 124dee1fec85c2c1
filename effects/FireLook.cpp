/*
 * Awake stores the resting position, scale and opacity; each drawn frame is worked out from these
 * and the clock, so changes do not add up.
 */
#include "effects/FireLook.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void FireLook::Awake() {
    _look = gameObject().GetComponent<zt::SpriteRenderer>();
    _start = transform().localPosition;
    _scale = transform().localScale;
    if (_look) _alpha = _look->color.a;
}

// Climbs from 0 to just under 1, then restarts: t = 3.3 leaves 1.1 of 2.2 seconds, so 0.5.
float FireLook::PuffRise(float t) { return std::fmod(std::max(0.f, t), PuffSeconds) / PuffSeconds; }

void FireLook::OnWillRender() {
    const float t = static_cast<float>(zt::Time::time()) + Phase;
    if (Smoke) {
        const float k = PuffRise(t);
        transform().localPosition = _start + zt::Vec3{0.25f * std::sin(3 * t), PuffRiseUnits * k, 0};
        transform().localScale = _scale * (0.6f + 0.9f * k);
        if (_look) _look->color.a = _alpha * (1 - k);
        return;
    }
    // Two halved sines stay within -1 and 1, so the height changes by at most a fifth.
    const float flicker = std::sin(11 * t) * 0.5f + std::sin(17 * t + 1.3f) * 0.5f;
    transform().localScale = {_scale.x * (1 + 0.08f * flicker), _scale.y * (1 + 0.2f * flicker), _scale.z};
    if (_look) _look->color.a = _alpha * (0.85f + 0.15f * flicker);
}
