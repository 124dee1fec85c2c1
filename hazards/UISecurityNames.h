#pragma once
#include "platform/Component.h"

namespace zt {
class Transform;
}

// One offer of security for a building, as a row of the upgrade panel or inside a notification.
class UISecurityNames : public zt::Component {
public:
    bool OnNotification = false;
    zt::Transform* NotificaitonParent = nullptr;
    float SecUpgradeMoney = 10000;
};
