#pragma once
#include "platform/AnalyticsService.h"

namespace zt {

// The analytics service that stays on the player's machine: initialisation and every progression event
// are lines of the local event file (kind "initialize" or "progression").
class LocalAnalytics : public AnalyticsService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void SendProgression(ProgressionStatus status, const std::string& progression) override;
    void NewLaunch() override { _initialized = false; }

private:
    bool _initialized = false;
};

}  // namespace zt
