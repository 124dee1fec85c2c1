/*
 * Brings the rotor's angle up to date from the time elapsed, whenever it is drawn, changes speed
 * or is disabled.
 */
#include "economy/WindRotor.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

void WindRotor::OnEnable() { _clock.Start(zt::Time::time()); }

void WindRotor::OnDisable() {
    // Must precede Stop, so the time since the last turn still counts.
    CatchUp();
    _clock.Stop();
}

void WindRotor::OnWillRender() { CatchUp(); }

void WindRotor::SetExtraSpeed(float speed) {
    CatchUp();
    _extraSpeed = speed;
}

void WindRotor::CatchUp() {
    const float seconds = _clock.Step(zt::Time::time());
    if (seconds <= 0) return;
    auto& angles = transform().localEulerAngles;
    // Keeps the angle within one turn: -350 less 45 is stored as -35.
    angles.z = std::fmod(angles.z - degreesPerSecond * _extraSpeed * seconds, 360.f);
}
