#pragma once
#include "boost/IBoostable.h"
#include "platform/Component.h"

class RegionVoltammeter;
class Substation;
class UISelectionLamp;

// The station of a region on the train line. While the train stands in it the station loads its
// region's cables by TrainLoadWatts, and as the region's boostable building it passes the boost on to
// the train.
class TrainStation : public zt::Component, public IBoostable {
public:
    static constexpr float TrainLoadWatts = 300;
    static constexpr float LampFixDelaySeconds = 0.5f;

    RegionVoltammeter* regionVoltammeter = nullptr;  // found at creation among the parents
    ::Substation* Substation = nullptr;              // likewise
    int StationID = 0;                               // 0 to 3, the region index
    UISelectionLamp* Lamp = nullptr;                 // found at creation among the children when not set

    bool TrainInStation() const { return _trainInStation; }
    // The train arrives (true) or leaves (false): the lamp and the region's load follow.
    void SetTrainInStation(bool value);
    void ExtraPowerForTrain(bool trainInStation);

    void Boost() override;
    void Hinder() override;
    bool SubscribedToElectricCircuit() const override { return _subscribed; }
    void SetSubscribedToElectricCircuit(bool value) override { _subscribed = value; }
    // The station joins the line; a station already on it changes nothing, however it is reached.
    void SubscribeToElectricCircuit();
    // The lamp shows the train's cable when the train actually stands here.
    void FixLampWithDelay();

    void Awake() override;
    void Start() override;

private:
    bool _trainInStation = false;
    bool _subscribed = false;
};
