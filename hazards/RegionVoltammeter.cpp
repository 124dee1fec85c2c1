#include "hazards/RegionVoltammeter.h"

#include "boost/CarStation.h"
#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "boost/TrainStation.h"
#include "economy/Substation.h"
#include "hazards/Voltammeter.h"
#include "platform/GameObject.h"

void RegionVoltammeter::Awake() {
    if (!substation) substation = gameObject().GetComponentInChildren<Substation>(true);
}

void RegionVoltammeter::AddBaseWatt(double current) {
    _houses_PowerInRegion += static_cast<float>(current);
    SetCurrentWatt();
}

void RegionVoltammeter::AddExtraWatt(float current) {
    _buildings_PowerInRegion += current;
    SetCurrentWatt();
}

void RegionVoltammeter::SetCurrentWatt() { _totalBasePowerInRegion = _buildings_PowerInRegion + _houses_PowerInRegion; }

void RegionVoltammeter::Unlock() {
    _unlocked = true;
    if (Voltammeter) Voltammeter->Unlock();
}

double RegionVoltammeter::GetExtraCurrent() const {
    const bool onFire = substation && substation->OnFire;
    return _temporaryExtraWatt + (onFire ? 0.0 : static_cast<double>(_buildings_PowerInRegion));
}

void RegionVoltammeter::SetInCircuit(bool value) {
    _extraPowerInVoltammeter = value;
    _inCircuit = value;
    if (!value) {
        _temporaryExtraWatt = 0;
        return;
    }
    if (auto* circuit = ElectricCircuit::instance.get()) {
        circuit->CurrentBoostables[0] = substation ? substation->CarStation : nullptr;
        circuit->CurrentBoostables[1] = substation ? substation->trainStation : nullptr;
    }
}

void RegionVoltammeter::Update() {
    if (!_extraPowerInVoltammeter) return;
    auto* boost = PowerBoostManager::instance.get();
    _temporaryExtraWatt = boost ? boost->ExtraWattInVoltammeter() : 0;
}
