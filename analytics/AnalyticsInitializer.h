#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

// Starts the analytics service once per launch and lives through every later load of the scene.
class AnalyticsInitializer : public zt::Component {
public:
    static inline zt::Handle<AnalyticsInitializer> instance;

    // A copy made by a reload of the scene (a time jump) finds the kept one and removes itself, so the
    // service is initialised once however often the scene is built.
    void Awake() override;
};
