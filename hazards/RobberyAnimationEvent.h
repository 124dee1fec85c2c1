#pragma once
#include "platform/Component.h"

class RobberyOnTouch;

// The thief car's animation hooks: the end of the arrival starts the robbery, and the end of the
// drive away hides the car, so that the pole's next thief arrives afresh.
class RobberyAnimationEvent : public zt::Component {
public:
    RobberyOnTouch* RobberChild = nullptr;  // found among the children at creation

    void StartRobbing();
    void ThiefLeft();

    void Awake() override;
};
