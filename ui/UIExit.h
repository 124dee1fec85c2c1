#pragma once
#include "platform/Component.h"

// The close button of a pop-up: hides the pop-up and lets the notification icons show again.
class UIExit : public zt::Component {
public:
    void OnExit();
};
