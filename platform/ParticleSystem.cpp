/*
 * Keeps a running count of the particles an effect gives off, worked out from elapsed time. Play,
 * Stop and OnDisable call CatchUp before they change anything, so time already passed is counted
 * under the old state. CatchUp turns the clock's step into simulated seconds, and Simulate turns
 * those into particles.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace zt {

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);  // each child wakes on its own
}

void ParticleSystem::OnEnable() { _clock.Start(Time::time()); }

void ParticleSystem::OnDisable() {
    CatchUp();
    _clock.Stop();
}

void ParticleSystem::OnWillRender() { CatchUp(); }

void ParticleSystem::CatchUp() { Simulate(simulationSpeed * _clock.Step(Time::time())); }

void ParticleSystem::Play(bool withChildren) {
    CatchUp();  // what it gave off until now, before it starts afresh
    _playing = true;
    _playedFor = 0;
    ++_plays;
    Emit(burstCount);
    if (!withChildren) return;
    // Each effect found is played without its own children: the deeper ones are in this list
    // already and would otherwise start twice.
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    CatchUp();
    End();
    if (!withChildren) return;
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->Stop(false);
}

void ParticleSystem::Emit(int count) {
    if (count > 0) _emitted += count;
}

void ParticleSystem::End() {
    _playing = false;
    _carry = 0;
}

// A play with a duration gives off particles up to its end, and ends there.
void ParticleSystem::Simulate(float seconds) {
    if (!_playing || seconds <= 0) return;
    const bool ends = duration > 0 && _playedFor + seconds >= duration;
    // With duration 2 and 1.9 played, a step of 0.5 counts only its first 0.1 seconds.
    if (ends) seconds = std::max(0.f, duration - _playedFor);
    _playedFor += seconds;
    if (emissionEnabled) {
        // At rate 10, a step of 0.25 seconds owes 2.5 particles: 2 are counted now and 0.5 waits
        // for the next step.
        _carry += rateOverTime * seconds;
        const float whole = std::floor(_carry);
        if (whole > 0) {
            _emitted += static_cast<long long>(whole);
            _carry -= whole;
        }
    }
    if (ends) End();
}

}  // namespace zt
