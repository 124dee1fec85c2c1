/*
 * The one kept copy starts the analytics service, and only when the player's switch is on and the
 * service is not running yet.
 */
#include "analytics/AnalyticsInitializer.h"

#include "analytics/AnalyticsSetting.h"
#include "platform/AnalyticsService.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void AnalyticsInitializer::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    scene().DontDestroyOnLoad(&gameObject());
    zt::AnalyticsService& service = zt::AnalyticsService::Current();
    if (AnalyticsSetting::Enabled() && !service.IsInitialized()) service.Initialize();
}
