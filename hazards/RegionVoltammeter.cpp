/*
 * Sums the load of one region and passes it to its dial. Houses and buildings are added up
 * separately, and their total is the dial's base value; a temporary boost is sent beside it each
 * frame while the region is in the circuit. The dial is optional, so the sums are kept even
 * without one.
 */
#include "hazards/RegionVoltammeter.h"

#include "boost/CarStation.h"
#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "boost/TrainStation.h"
#include "economy/Substation.h"
#include "hazards/Voltammeter.h"
#include "hazards/VoltammeterEffect.h"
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

void RegionVoltammeter::SetCurrentWatt() {
    _totalBasePowerInRegion = _buildings_PowerInRegion + _houses_PowerInRegion;
    if (Voltammeter) Voltammeter->SetBaseWatt(_totalBasePowerInRegion);
}

void RegionVoltammeter::ZeroCurrentWattOnFire() {
    // Only the total is cleared. The two sums survive the fire, so SetCurrentWatt can rebuild it:
    // 30 from houses and 20 from buildings read 0 now and 50 after the repair.
    _totalBasePowerInRegion = 0;
    if (Voltammeter) Voltammeter->SetBaseWatt(0);
}

void RegionVoltammeter::CurrentWattAfterRepair() {
    // The boost was dropped with the repair: the dial starts again from the region's own load, so the
    // last frame's boost cannot set the repaired cables on fire at once.
    SetBoostLoad(0);
    SetCurrentWatt();
}

void RegionVoltammeter::SetBoostLoad(double watts) {
    _temporaryExtraWatt = watts;
    if (Voltammeter) Voltammeter->SetTemporaryExtraWatt(watts);
}

void RegionVoltammeter::Unlock() {
    _unlocked = true;
    if (Voltammeter) Voltammeter->Unlock();
}

double RegionVoltammeter::GetExtraCurrent() const {
    // A burning region carries nothing: its billboard reads 0 until the repair.
    if (substation && substation->OnFire) return 0;
    // The houses' share is left out: this is boost plus buildings.
    return _temporaryExtraWatt + static_cast<double>(_buildings_PowerInRegion);
}

void RegionVoltammeter::SetInCircuit(bool value) {
    _extraPowerInVoltammeter = value;
    _inCircuit = value;
    if (Voltammeter && Voltammeter->voltammeterEffect) Voltammeter->voltammeterEffect->SetEnabled(value);
    if (!value) {
        // Update stops sending once the flag is off, so the last boost would stay on the dial if
        // it were not cleared here.
        SetBoostLoad(0);
        return;
    }
    if (auto* circuit = ElectricCircuit::instance.get()) {
        // The circuit is shared: the region that enters last overwrites both slots, with null
        // where it has no substation.
        circuit->CurrentBoostables[0] = substation ? substation->CarStation : nullptr;
        circuit->CurrentBoostables[1] = substation ? substation->trainStation : nullptr;
    }
}

void RegionVoltammeter::Update() {
    if (!_extraPowerInVoltammeter) return;
    auto* boost = PowerBoostManager::instance.get();
    SetBoostLoad(boost ? boost->ExtraWattInVoltammeter() : 0);
}
