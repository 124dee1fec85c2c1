#pragma once
#include "platform/Component.h"

// Shrinks a panel that is taller than the screen leaves room for (a phone held sideways, a wide
// window), keeping `ReservedHeight` canvas units free above it; on an upright phone it keeps its size.
// A panel that keeps `KeepTop` canvas units at the top uncovered (the money strip, for a panel that
// spends money) stands centred in the height below them.
class UIFitToCanvas : public zt::Component {
public:
    float ReservedHeight = 0;
    float KeepTop = 0;

    void LateUpdate() override;
};
