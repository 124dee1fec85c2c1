#pragma once
#include "platform/Component.h"

namespace zt {
class Transform;
}
class AbstractRobbable;

// One offer of security for a building, as a row of the upgrade panel or inside a notification.
class UISecurityNames : public zt::Component {
public:
    bool OnNotification = false;
    AbstractRobbable* Robbable = nullptr;  // the building this entry secures
    zt::Transform* NotificaitonParent = nullptr;
    float SecUpgradeMoney = 10000;
};
