#include "notifications/NotificationEvents.h"

#include <string>

#include "platform/Log.h"

void NotificationEvents::CallFireNotification(int id) {
    FireNotificationsRequested.push_back(id);
    zt::Log::Info("Fire notification requested for region " + std::to_string(id));
}
