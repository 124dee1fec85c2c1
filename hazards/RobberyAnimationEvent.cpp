/*
 * Passes the ends of the thief car's animation states on to the robbery: arrival goes to the
 * thief, departure hides the car.
 */
#include "hazards/RobberyAnimationEvent.h"

#include <string>

#include "hazards/RobberyOnTouch.h"
#include "hazards/SubPole.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

void RobberyAnimationEvent::Awake() {
    if (!RobberChild) RobberChild = gameObject().GetComponentInChildren<RobberyOnTouch>(true);
    if (auto* animator = gameObject().GetComponent<zt::Animator>())
        animator->onStateExit = [this](const std::string& state) {
            // Other states, such as the robbing itself, may end without any effect here.
            if (state == SubPole::ArriveState) StartRobbing();
            if (state == SubPole::LeaveState) ThiefLeft();
        };
}

void RobberyAnimationEvent::StartRobbing() {
    if (RobberChild) RobberChild->StartRobbing();
}

void RobberyAnimationEvent::ThiefLeft() { gameObject().SetActive(false); }
