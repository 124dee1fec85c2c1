#include "boost/BuildingTap.h"

#include "boost/CarStation.h"
#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "boost/TrainStation.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

void BuildingTap::Awake() {
    if (BoostableParent) return;
    if (auto* station = gameObject().GetComponentInParent<CarStation>(true))
        BoostableParent = station;
    else if (auto* stop = gameObject().GetComponentInParent<TrainStation>(true))
        BoostableParent = stop;
}

void BuildingTap::OnTap() {
    auto* circuit = ElectricCircuit::instance.get();
    if (!BoostableParent || !circuit || !circuit->Holds(BoostableParent)) return;
    if (!BoostableParent->SubscribedToElectricCircuit()) return;
    if (auto* boost = PowerBoostManager::instance.get()) boost->BoostInPowerplant();
    BoostableParent->Boost();
    Tapped();
}

void BuildingTap::Update() {
    BoostTap::Update();
    if (zt::Physics::PressedObject() == &gameObject()) OnTap();
}
