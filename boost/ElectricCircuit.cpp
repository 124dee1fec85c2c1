/*
 * Keeps the active region's two buildings in step with the boost. ChangeInCircuit drops the boost
 * and moves the circuit to the region the control room names, while the boost and hinder calls
 * pass on to the occupied slots that are subscribed.
 */
#include "boost/ElectricCircuit.h"

#include "boost/IBoostable.h"
#include "boost/PowerBoostManager.h"
#include "hazards/RegionVoltammeter.h"
#include "platform/SingleInstance.h"
#include "ui/UIControlRoom.h"

void ElectricCircuit::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    CurrentBoostables = {};
}

void ElectricCircuit::ChangeInCircuit() {
    if (auto* boost = PowerBoostManager::instance.get()) boost->BoostDropDown();
    for (RegionVoltammeter* meter : RegionVoltammeters)
        if (meter) meter->SetInCircuit(false);
    const int active = UIControlRoom::instance ? UIControlRoom::instance->CurrentActiveRegion() : 0;
    // An index outside 0 to 3 leaves no meter in the circuit.
    if (active < 0 || active >= static_cast<int>(RegionVoltammeters.size())) return;
    if (RegionVoltammeter* meter = RegionVoltammeters[active]) meter->SetInCircuit(true);
}

void ElectricCircuit::BoostBoostables() {
    if (!CurrentBoostables[0] && !CurrentBoostables[1]) return;
    for (IBoostable* building : CurrentBoostables)
        if (building && building->SubscribedToElectricCircuit()) building->Boost();
}

void ElectricCircuit::HinderBoostables() {
    for (IBoostable* building : CurrentBoostables)
        if (building && building->SubscribedToElectricCircuit()) building->Hinder();
}

bool ElectricCircuit::Holds(const IBoostable* building) const {
    // An empty slot is null too, so without this check a null building would seem to be held.
    if (!building) return false;
    for (const IBoostable* slot : CurrentBoostables)
        if (slot == building) return true;
    return false;
}
