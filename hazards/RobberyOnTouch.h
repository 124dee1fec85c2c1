#pragma once
#include "platform/Component.h"

class IRobbable;
class SubPole;

// The thief at a pole: when his car has arrived he starts robbing, and a tap on him chases him away.
class RobberyOnTouch : public zt::Component {
public:
    SubPole* RobbableParent = nullptr;  // found among the parents when first needed

    // The arrival is over: the thief takes his share of the region's income.
    void StartRobbing();
    // The player tapped the thief: he gives back what he took and leaves.
    void OnTap();

    void Start() override;
    void Update() override;

private:
    SubPole* Parent();
};
