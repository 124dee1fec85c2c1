#include "analytics/SocialTracker.h"

#include "analytics/AnalyticsSetting.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/SocialService.h"

void SocialTracker::AskToInitialize() {
    zt::SocialService& service = zt::SocialService::Current();
    if (service.IsInitialized() || initCalled) return;
    service.Initialize();
    initCalled = true;
}

// Only the kept tracker asks the service to initialise: a copy made by a reload of the scene would ask
// again while a slow service is still getting ready.
void SocialTracker::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    scene().DontDestroyOnLoad(&gameObject());
    if (AnalyticsSetting::Enabled()) AskToInitialize();
}

void SocialTracker::OnApplicationPause(bool paused) {
    zt::Log::Info(std::string("OnApplicationPause: ") + (paused ? "True" : "False"));
    if (paused || !AnalyticsSetting::Enabled()) return;
    zt::SocialService& service = zt::SocialService::Current();
    if (service.IsInitialized()) {
        service.SendAppActivation();
        return;
    }
    AskToInitialize();
    StartCoroutine(ActivateEvent());
}

zt::Routine SocialTracker::ActivateEvent() {
    co_await zt::WaitUntil{[] { return zt::SocialService::Current().IsInitialized(); }};
    if (AnalyticsSetting::Enabled()) zt::SocialService::Current().SendAppActivation();
}
