#pragma once
#include "platform/Component.h"

// The lock of a bought region: hides itself when its opening animation ends.
class UILockAnimationEvent : public zt::Component {
public:
    void OnAnimationEnd();
};
