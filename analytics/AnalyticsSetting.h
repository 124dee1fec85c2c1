#pragma once

// The player's switch for the record of analytics events: on unless the preference "SettingAnalytics"
// is 0. While it is off, the services are not initialised and every event is dropped. A setting like the
// others (scripts and the state dump name it "analytics"), kept outside the save.
class AnalyticsSetting {
public:
    static constexpr const char* ANALYTICS = "SettingAnalytics";
    static bool Enabled();
    static void SetEnabled(bool enabled);
};
