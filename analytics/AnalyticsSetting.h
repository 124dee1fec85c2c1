#pragma once

// The player's switch for the record of analytics events: on unless the preference "Analytics" is 0.
// While it is off, the services are not initialised and every event is dropped.
class AnalyticsSetting {
public:
    static constexpr const char* ANALYTICS = "Analytics";
    static bool Enabled();
    static void SetEnabled(bool enabled);
};
