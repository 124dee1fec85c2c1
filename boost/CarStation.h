#pragma once
#include "platform/Component.h"

namespace zt {
class Button;
}

// The electric-car charging station of a region, bought and upgraded in the upgrade panel.
class CarStation : public zt::Component {
public:
    int ID = 0;  // 0 to 3, the region index
    double BaseCost = 0;
    double UnlockCost = 0;
    zt::Button* UpgradeBtn = nullptr;
    zt::Button* UpgradeBtn_Notif = nullptr;
};
