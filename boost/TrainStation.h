#pragma once
#include "platform/Component.h"

// The station of a region on the train line; it joins the region's circuit once the train runs.
class TrainStation : public zt::Component {
public:
    bool SubscribedToElectricCircuit() const { return _subscribedToElectricCircuit; }
    void SubscribeToElectricCircuit() { _subscribedToElectricCircuit = true; }

private:
    bool _subscribedToElectricCircuit = false;
};
