#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

// Works out how long the game was closed and has the saved game rebuilt, crediting what the network
// earned meanwhile.
class OfflineManager : public zt::Component {
public:
    static inline zt::Handle<OfflineManager> instance;

    float OfflineLimitSeconds = 0;  // the cap on offline seconds
    float OfflineTimeDivider = 1;

    void LoadAndCalculateOfflineTime(bool timeTraveler);

    void Awake() override;
};
