#pragma once
#include "platform/Component.h"

// A building that thieves can rob and that the player can secure for good: a security pole or a
// substation.
class AbstractRobbable : public zt::Component {
public:
    bool IsSecured = false;

    // Takes the building out of the thieves' reach for the rest of the game.
    virtual void MakeSecure() = 0;
};
