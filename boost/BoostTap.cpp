/*
 * Turns taps into a delayed decay: Tapped resets the wait, Update counts it out and then calls
 * StopBoost, whose first Hinder step reschedules itself until a tap clears StopCommandInProgress.
 */
#include "boost/BoostTap.h"

#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "effects/TapPulse.h"
#include "platform/Audio.h"
#include "platform/Time.h"

void BoostTap::Tapped() {
    CanEmpty = false;
    CanEmptyTimer = 0;
    MustHinder = true;
    // A step already scheduled is not cancelled: it still runs once and ends the chain.
    StopCommandInProgress = false;
    if (Pulse) Pulse->Pulse();
    zt::Audio::Play(zt::SoundCue::Tap);
}

void BoostTap::Update() {
    if (!CanEmpty) {
        CanEmptyTimer += zt::Time::deltaTime();
        if (CanEmptyTimer > DecayDelaySeconds) CanEmpty = true;
    } else if (MustHinder) {
        StopBoost();
    }
}

void BoostTap::StopBoost() {
    if (StopCommandInProgress) return;
    // Drops a step still scheduled from before the last tap, which would otherwise run as a second
    // chain.
    CancelInvoke();
    StopCommandInProgress = true;
    Hinder();
}

void BoostTap::Hinder() {
    if (MustHinder)
        if (auto* boost = PowerBoostManager::instance.get(); boost && !boost->HinderInPowerPlant()) MustHinder = false;
    // This follows the plant's own step, so that the buildings set their speed from the boost that
    // remains.
    if (auto* circuit = ElectricCircuit::instance.get()) circuit->HinderBoostables();
    if (StopCommandInProgress) Invoke("Hinder", DecayStepSeconds, [this] { Hinder(); });
}
