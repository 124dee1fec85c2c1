#pragma once
#include "platform/Component.h"

// A building that the player can secure for good against thieves: a security pole or a substation.
class AbstractRobbable : public zt::Component {
public:
    bool IsSecured = false;

    // Takes the building out of the thieves' reach for the rest of the game.
    virtual void MakeSecure() = 0;
};
