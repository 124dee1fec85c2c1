#pragma once
#include "platform/Component.h"

// Reports the start of the current stage once per load of the scene: the highest region bought so far.
class AnalyticsController : public zt::Component {
public:
    // Written by the upgrade panel when the player buys region 2, 3 or 4.
    static constexpr const char* STATION = "station";

    // The previous stage is complete and stage `x` starts.
    void TrackComlpete(int x);

    void Start() override;
};
