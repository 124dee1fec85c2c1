#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class VirtualCamera;
}
class UIProgressBars;

// The control room: which of the four regions is on view and fed by the power boost.
class UIControlRoom : public zt::Component {
public:
    static inline zt::Handle<UIControlRoom> instance;

    std::array<zt::VirtualCamera*, 4> regionsVirtualCameras{};
    UIProgressBars* uIProgressBars = nullptr;

    int CurrentActiveRegion() const { return _currentActiveRegion; }
    // The region index 0 to 3; the view moves to it.
    void SetCurrentActiveRegion(int value);
    void ActivateNewRegion(int currentRegion);

    void Awake() override;

private:
    int _currentActiveRegion = 0;
};
