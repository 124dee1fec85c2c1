/*
 * Builds event names from a stage and a loop counter held in the preferences, and checks the
 * player's switch at every send, so a change takes effect with the next event.
 */
#include "analytics/AnalyticsTracker.h"

#include "analytics/AnalyticsSetting.h"
#include "platform/Preferences.h"
#include "platform/SingleInstance.h"

void AnalyticsTracker::Awake() {
    if (!zt::BecomeSingleInstance(Instance, this)) return;
    LoopNum = zt::Preferences::GetInt(LOOP, 0);
}

std::string AnalyticsTracker::ProgressionName(int stage) const {
    return "Level_" + std::to_string(stage) + "loop" + std::to_string(LoopNum);
}

void AnalyticsTracker::Send(zt::ProgressionStatus status, int stage) {
    if (!AnalyticsSetting::Enabled()) return;
    zt::AnalyticsService::Current().SendProgression(status, ProgressionName(stage));
}

void AnalyticsTracker::TrackStartStage(int stage) { Send(zt::ProgressionStatus::Start, stage); }

void AnalyticsTracker::TrackCompleteStage(int stage) { Send(zt::ProgressionStatus::Complete, stage); }

void AnalyticsTracker::TrackFailStage(int stage) { Send(zt::ProgressionStatus::Fail, stage); }

void AnalyticsTracker::IncreaseLoop() {
    ++LoopNum;
    // Stored at once so that the next launch resumes the count; later events carry it, such as
    // Level_1loop1 after the first increase.
    zt::Preferences::SetInt(LOOP, LoopNum);
}
