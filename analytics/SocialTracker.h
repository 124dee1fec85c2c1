#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

// Tells the social service each time the app comes to the foreground; lives through scene loads.
class SocialTracker : public zt::Component {
public:
    static inline zt::Handle<SocialTracker> instance;
    bool initCalled = false;

    // Waits until the service is ready, then sends the activation.
    zt::Routine ActivateEvent();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void AskToInitialize();
};
