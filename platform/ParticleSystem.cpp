#include "platform/ParticleSystem.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace zt {

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);  // each child wakes on its own
}

void ParticleSystem::Play(bool withChildren) {
    _playing = true;
    _playedFor = 0;
    ++_plays;
    Emit(burstCount);
    if (!withChildren) return;
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    _playing = false;
    _carry = 0;
    if (!withChildren) return;
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->Stop(false);
}

void ParticleSystem::Emit(int count) {
    if (count > 0) _emitted += count;
}

void ParticleSystem::Update() {
    if (!_playing) return;
    const float step = simulationSpeed * Time::deltaTime();
    _playedFor += step;
    if (duration > 0 && _playedFor >= duration) {
        Stop(false);
        return;
    }
    if (!emissionEnabled) return;
    _carry += rateOverTime * step;
    float whole = std::floor(_carry);
    if (whole <= 0) return;
    _emitted += static_cast<long long>(whole);
    _carry -= whole;
}

}  // namespace zt
