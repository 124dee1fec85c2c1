/*
 * Ties the power boost's events to three pairs of particle systems. Start subscribes and then
 * calms everything; during a boost SpeedUpWinds fetches the ratio and Blow turns it into speed and
 * emission, until StopWinds resets them.
 */
#include "effects/VFXManager.h"

#include <algorithm>

#include "boost/PowerBoostManager.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void VFXManager::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void VFXManager::Start() {
    PowerBoostManager::HavingExtraPower.Add(this, &VFXManager::SpeedUpWinds);
    PowerBoostManager::ExtraPowerTriggered.Add(this, &VFXManager::StartWinds);
    PowerBoostManager::ExtraPowerOut.Add(this, &VFXManager::StopWinds);
    StopWinds();
}

void VFXManager::OnDestroy() {
    // The events are static and can outlast this object, so each handler added in Start has to be
    // removed here.
    PowerBoostManager::HavingExtraPower.Remove(this, &VFXManager::SpeedUpWinds);
    PowerBoostManager::ExtraPowerTriggered.Remove(this, &VFXManager::StartWinds);
    PowerBoostManager::ExtraPowerOut.Remove(this, &VFXManager::StopWinds);
}

void VFXManager::PlayUnlockVfxOnPowerPlant() {
    if (HouseUnlockVfxOnPowerPlant) HouseUnlockVfxOnPowerPlant->Play();
}

void VFXManager::SetEmission(const std::array<zt::ParticleSystem*, 2>& effects, bool on) const {
    for (zt::ParticleSystem* p : effects) {
        if (!p) continue;
        p->emissionEnabled = on;
        // Emission alone does not start an idle system; one already playing is left to run on.
        if (on && !p->isPlaying()) p->Play();
    }
}

void VFXManager::SetSpeed(float speed) const {
    for (const auto* group : {&Winds, &Leaves, &Clouds})
        for (zt::ParticleSystem* p : *group)
            if (p) p->simulationSpeed = speed;
}

void VFXManager::StartWinds() { SetEmission(Winds, true); }

void VFXManager::StopWinds() {
    SetEmission(Winds, false);
    SetEmission(Leaves, false);
    SetEmission(Clouds, false);
    SetSpeed(1);
    _windsSimulationSpeed = 1;
}

// A ratio of 0.25 gives 2; anything up to 0.1 gives 0.8, and from 0.375 on it stays at 3.
float VFXManager::SimulationSpeedFor(float r) { return std::clamp(8.f * r, 0.8f, 3.0f); }

void VFXManager::SpeedUpWinds() {
    if (PowerBoostManager* boost = PowerBoostManager::instance.get())
        Blow(static_cast<float>(boost->GetLerpPowerHandleLerpValue()));
}

void VFXManager::Blow(float r) {
    _windsSimulationSpeed = SimulationSpeedFor(r);
    _windsSpeed = r;
    SetSpeed(_windsSimulationSpeed);
    // The wind's own emission is not touched here: StartWinds switches it on.
    SetEmission(Leaves, r > 0.1f);
    SetEmission(Clouds, r >= 0.2f);
}
