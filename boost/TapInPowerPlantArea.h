#pragma once
#include "platform/Component.h"

class UIPowerTap;

// The power plant as a tap area: a tap on it is a tap of the power handle.
class TapInPowerPlantArea : public zt::Component {
public:
    UIPowerTap* uiPowerTap = nullptr;

    void OnTap();

    void Update() override;
};
