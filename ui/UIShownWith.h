#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace zt {
class GameObject;
}

// Shows a part of the interface only while an object of the world is shown: a car station's charge bar
// while a car stands at the charger. Whether it shows is part of the game (a hidden button cannot be
// pressed), so it follows at once, at the end of every frame in which anything was shown or hidden.
class UIShownWith : public zt::Component {
public:
    zt::GameObject* Content = nullptr;
    zt::GameObject* VisibleWith = nullptr;

    void LateUpdate() override;

private:
    std::uint64_t _checkedAt = 0;  // the hierarchy's version when the content last followed VisibleWith
};
