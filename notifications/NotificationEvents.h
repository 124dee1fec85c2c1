#pragma once
#include <vector>

#include "platform/Component.h"

// Raises the notifications that point the player at affordable upgrades, fires and robberies; the
// first game keeps it switched off until its tutorials are over.
class NotificationEvents : public zt::Component {
public:
    // Fire reminders asked for, by region number, while the notification icons are not built.
    std::vector<int> FireNotificationsRequested;

    void CallFireNotification(int id);
};
