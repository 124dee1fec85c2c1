#pragma once
#include <array>

#include "platform/Component.h"

namespace zt {
class Button;
}
class UIPowerTap;

// The desktop's keys: Esc closes whatever panel or pop-up is open, the space bar taps the power handle
// (once it is on view), keys 1 to 4 choose a region whose switch is usable, as a click on the switch would.
class UIKeyboardShortcuts : public zt::Component {
public:
    UIPowerTap* PowerTap = nullptr;
    std::array<zt::Button*, 4> RegionSwitches{};  // in region order

    void Update() override;
};
