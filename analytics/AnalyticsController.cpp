/*
 * Sends progression events through the shared tracker, which is looked up again on every call;
 * with no tracker in the scene, a warning is logged and nothing is sent.
 */
#include "analytics/AnalyticsController.h"

#include "analytics/AnalyticsTracker.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {
AnalyticsTracker* Tracker() {
    AnalyticsTracker* tracker = AnalyticsTracker::Instance.get();
    if (!tracker) zt::Log::Warning("No analytics tracker in the scene: the progression event is not sent");
    return tracker;
}
}  // namespace

void AnalyticsController::Start() {
    if (AnalyticsTracker* tracker = Tracker()) tracker->TrackStartStage(zt::Preferences::GetInt(STATION, 1));
}

void AnalyticsController::TrackComlpete(int x) {
    AnalyticsTracker* tracker = Tracker();
    if (!tracker) return;
    // For x = 3 this reports stage 2 complete, then stage 3 started.
    tracker->TrackCompleteStage(x - 1);
    tracker->TrackStartStage(x);
}
