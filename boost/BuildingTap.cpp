/*
 * Links a tap area to a building: Awake looks for one among the parents unless it is already set,
 * Update runs the inherited decay timing before checking for a press, and OnTap acts on it.
 */
#include "boost/BuildingTap.h"

#include "boost/CarStation.h"
#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

void BuildingTap::Awake() {
    if (BoostableParent || gameObject().GetComponent<Train>()) return;
    if (auto* station = gameObject().GetComponentInParent<CarStation>(true))
        BoostableParent = station;
    else if (auto* stop = gameObject().GetComponentInParent<TrainStation>(true))
        BoostableParent = stop;
}

// The train is tapped through the station it stands in; while it travels it is in no circuit.
IBoostable* BuildingTap::Target() const {
    if (const Train* train = gameObject().GetComponent<Train>())
        return train->CurrentStation && train->CurrentStation->TrainInStation() ? train->CurrentStation : nullptr;
    return BoostableParent;
}

void BuildingTap::OnTap() {
    auto* circuit = ElectricCircuit::instance.get();
    IBoostable* target = Target();
    // A refused tap returns before Tapped, so it makes no sound and leaves the decay wait as it
    // was.
    if (!target || !circuit || !circuit->Holds(target)) return;
    if (!target->SubscribedToElectricCircuit()) return;
    // The plant comes first because a charged building's Boost reads the extra production present
    // at that moment.
    if (auto* boost = PowerBoostManager::instance.get()) boost->BoostInPowerplant();
    target->Boost();
    Tapped();
}

void BuildingTap::Update() {
    BoostTap::Update();
    if (zt::Physics::PressedObject() == &gameObject()) OnTap();
}
