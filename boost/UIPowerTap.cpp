/*
 * Passes a tap on to the production level and the circuit, and each frame matches the handle and
 * wind towers to the boost.
 */
#include "boost/UIPowerTap.h"

#include <algorithm>

#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "economy/WindTowers.h"
#include "platform/Transform.h"

void UIPowerTap::OnUIBoostHandle() {
    if (!enabled() || CurrentRegionOnFire) return;
    // The level rises first, because the buildings recompute their speed from the present boost.
    if (auto* boost = PowerBoostManager::instance.get()) boost->BoostInPowerplant();
    if (auto* circuit = ElectricCircuit::instance.get()) circuit->BoostBoostables();
    Tapped();
}

void UIPowerTap::Update() {
    BoostTap::Update();
    RotateHandle();
}

void UIPowerTap::RotateHandle() {
    auto* boost = PowerBoostManager::instance.get();
    const auto t = static_cast<float>(boost ? boost->GetLerpPowerHandleLerpValue() : 0.1);
    // The boost stands still between taps and decay steps: nothing else turns the handle or sets the
    // towers' speed.
    if (t == _rotatedFor) return;
    _rotatedFor = t;
    // At the base t is 0.1 and the angle 65 - 13 = 52; from t = 1 on it stays at -65, while the
    // towers get t unclamped.
    zRotation = RestAngle - SwingAngle * std::clamp(t, 0.f, 1.f);
    currentLerpValue = t;
    if (WindTowersController) WindTowersController->SetWindTowersExtraSpeeds(t);
    if (_handle) _handle->localEulerAngles = {0, 0, zRotation};
}
