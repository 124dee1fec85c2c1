#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsInitializer.h"
#include "analytics/AnalyticsTracker.h"
#include "analytics/CsvReadWrite.h"
#include "analytics/LogHandler.h"
#include "analytics/SocialTracker.h"
#include "scene/Builders.h"

void BuildAnalytics(zt::Scene& scene) {
    // Kept through scene loads: the first launch's copies stay, a reload's copies remove themselves.
    scene.CreateObject("LogHandler").AddComponent<LogHandler>();
    scene.CreateObject("CsvReadWrite").AddComponent<CsvReadWrite>();
    scene.CreateObject("AnalyticsInitializer").AddComponent<AnalyticsInitializer>();
    scene.CreateObject("SocialTracker").AddComponent<SocialTracker>();
    // Made anew with every load of the scene: one start event per load.
    auto& analytics = scene.CreateObject("Analytics");
    analytics.AddComponent<AnalyticsTracker>();
    analytics.AddComponent<AnalyticsController>();
}
