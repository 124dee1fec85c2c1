/*
 * Emits one glow particle per HavingExtraPower call while the component is enabled, and tints the
 * system by load share. Blink and setColor do nothing without a particle system.
 */
#include "hazards/VoltammeterEffect.h"

#include <algorithm>

#include "boost/PowerBoostManager.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

void VoltammeterEffect::Awake() {
    if (!EffectParticleSystem) EffectParticleSystem = gameObject().GetComponentInChildren<zt::ParticleSystem>(true);
}

void VoltammeterEffect::OnEnable() {
    // The check keeps a repeated enabling from subscribing twice, which would emit two particles
    // per call.
    if (!PowerBoostManager::HavingExtraPower.Contains(this, &VoltammeterEffect::Blink))
        PowerBoostManager::HavingExtraPower.Add(this, &VoltammeterEffect::Blink);
}

void VoltammeterEffect::OnDisable() { PowerBoostManager::HavingExtraPower.Remove(this, &VoltammeterEffect::Blink); }

void VoltammeterEffect::Blink() {
    if (EffectParticleSystem) EffectParticleSystem->Emit(1);
}

zt::Color VoltammeterEffect::Evaluate(float lerpValue) const {
    if (Colors.empty()) return {};
    const float t = std::clamp(lerpValue, 0.f, 1.f);
    if (t <= Colors.front().first) return Colors.front().second;
    for (std::size_t i = 1; i < Colors.size(); ++i) {
        const auto& [at, color] = Colors[i];
        if (t > at) continue;
        const auto& [from, before] = Colors[i - 1];
        // With the keys rising, t is above `from` and at most `at` here: keys at 0.2 and 0.6 with
        // t = 0.3 give k = 0.25.
        const float k = at > from ? (t - from) / (at - from) : 1.f;
        return {before.r + (color.r - before.r) * k, before.g + (color.g - before.g) * k,
                before.b + (color.b - before.b) * k, before.a + (color.a - before.a) * k};
    }
    // Reached when t lies past the last key, whose colour then holds to the end of the dial.
    return Colors.back().second;
}

void VoltammeterEffect::setColor(float lerpValue) {
    if (EffectParticleSystem) EffectParticleSystem->startColor = Evaluate(lerpValue);
}
