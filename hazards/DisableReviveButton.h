#pragma once
#include "platform/Component.h"

// Marks the revive button that appears at a burning region when the player is stuck.
class DisableReviveButton : public zt::Component {
public:
    int ID = 0;  // the region index, 0 to 3
};
