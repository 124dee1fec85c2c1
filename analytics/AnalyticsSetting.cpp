/*
 * Keeps the switch as 1 or 0; a missing preference counts as on.
 */
#include "analytics/AnalyticsSetting.h"

#include "platform/Preferences.h"

bool AnalyticsSetting::Enabled() { return zt::Preferences::GetInt(ANALYTICS, 1) != 0; }

void AnalyticsSetting::SetEnabled(bool enabled) { zt::Preferences::SetInt(ANALYTICS, enabled ? 1 : 0); }
