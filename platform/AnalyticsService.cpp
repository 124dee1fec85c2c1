/*
 * Turns progression statuses into text and keeps the process's one analytics service in a single
 * slot, filled on first use.
 */
#include "platform/AnalyticsService.h"

#include "platform/LocalAnalytics.h"

namespace zt {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "start";
}

std::unique_ptr<AnalyticsService>& AnalyticsService::Slot() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}

AnalyticsService& AnalyticsService::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<LocalAnalytics>();
    return *service;
}

// A reference taken from Current() lasts only until the next Install, which destroys the service
// it refers to.
void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Slot() = std::move(service); }

}  // namespace zt
