#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Button;
class Image;
}  // namespace zt
class Substation;

// Offers the next region for purchase when the current one is full: its lock button becomes usable and
// the lock takes its active look.
class UISpriteChanger : public zt::Component {
public:
    static inline zt::Handle<UISpriteChanger> instance;

    std::array<zt::Image*, 2> Region2LockImages{};
    std::array<zt::Image*, 2> Region3LockImages{};
    std::array<zt::Image*, 2> Region4LockImages{};
    std::array<std::string, 2> ActiveLockSprites;

    void ActivateNextRegionLock(int NextRegionID, zt::Button* LockButton);
    // The burning region's repair button in the upgrade panel; the region is known by the substation's
    // object name, "Substation 01" to "Substation 04".
    void ChangeButtonsToRepair(Substation* brokenSubstation);

    void Awake() override;
};
