#pragma once
#include <string>

#include "hazards/AbstractRobbable.h"

namespace zt {
class SpriteRenderer;
}

// A security pole of a region: the building that a thief taps, until the player secures it.
class SubPole : public AbstractRobbable {
public:
    std::string SecuredSprite;
    zt::SpriteRenderer* spriteRenderer = nullptr;

    void MakeSecure() override;

    void Awake() override;
};
