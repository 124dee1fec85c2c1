#pragma once
#include "platform/Component.h"

// Shrinks a panel that is taller than the screen leaves room for (a phone held sideways, a wide
// window), keeping `ReservedHeight` canvas units free above it; on an upright phone it keeps its size.
class UIFitToCanvas : public zt::Component {
public:
    float ReservedHeight = 0;

    void LateUpdate() override;
};
