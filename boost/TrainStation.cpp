/*
 * Links one region to the train: SetTrainInStation switches the lamp's cable and the region's
 * load, and Boost and Hinder reach the single Train only while it stands here.
 */
#include "boost/TrainStation.h"

#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "economy/Substation.h"
#include "hazards/RegionVoltammeter.h"
#include "platform/GameObject.h"
#include "ui/UISelectionLamp.h"

void TrainStation::Awake() {
    if (!regionVoltammeter) regionVoltammeter = gameObject().GetComponentInParent<RegionVoltammeter>(true);
    if (!Substation) Substation = gameObject().GetComponentInParent<::Substation>(true);
    if (!Lamp) Lamp = gameObject().GetComponentInChildren<UISelectionLamp>(true);
}

void TrainStation::Start() { Invoke("FixLampWithDelay", LampFixDelaySeconds, [this] { FixLampWithDelay(); }); }

void TrainStation::SetTrainInStation(bool value) {
    _trainInStation = value;
    if (Lamp) Lamp->FixTrainCable(value);
    ExtraPowerForTrain(value);
}

void TrainStation::ExtraPowerForTrain(bool trainInStation) {
    // The load is a running sum, +300 on arrival and -300 on departure, so the calls must come in
    // pairs; two arrivals in a row would leave 300 too many.
    if (regionVoltammeter) regionVoltammeter->AddExtraWatt(trainInStation ? TrainLoadWatts : -TrainLoadWatts);
}

void TrainStation::Boost() {
    if (!_trainInStation || (Substation && Substation->OnFire)) return;
    if (auto* train = Train::instance.get()) train->Boost();
}

void TrainStation::Hinder() {
    // Fire is not checked here, unlike in Boost, so the decay still reaches the train while the
    // substation burns.
    if (!_trainInStation) return;
    if (auto* train = Train::instance.get()) train->Hinder();
}

void TrainStation::SubscribeToElectricCircuit() {
    if (_subscribed) return;
    if (auto* train = Train::instance.get(); train && train->AnimationTriggers) train->AnimationTriggers->UnlockNewStation(StationID);
    if (Lamp) Lamp->GetInCircuit();
    _subscribed = true;
}

void TrainStation::FixLampWithDelay() {
    if (Lamp) Lamp->FixTrainCable(_trainInStation);
}
