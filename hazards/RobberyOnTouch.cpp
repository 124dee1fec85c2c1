/*
 * Links the thief to his pole, which keeps all the robbery's state: arrival asks the scheduler for
 * an amount, and a tap hands the loot back.
 */
#include "hazards/RobberyOnTouch.h"

#include "economy/Substation.h"
#include "hazards/Robbery.h"
#include "hazards/SubPole.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

SubPole* RobberyOnTouch::Parent() {
    if (!RobbableParent) RobbableParent = gameObject().GetComponentInParent<SubPole>(true);
    return RobbableParent;
}

void RobberyOnTouch::Start() { Parent(); }

void RobberyOnTouch::StartRobbing() {
    SubPole* pole = Parent();
    if (!pole || !pole->ParentSubstation) return;
    const Robbery* thieves = Robbery::instance.get();
    // The income is read on arrival, not when the car set out; an amount of 0 makes the pole send
    // the car away.
    pole->GetRobbedAfterAnimation(thieves ? thieves->AmountToTake(pole->ParentSubstation->CurrentIncome()) : 0);
}

void RobberyOnTouch::OnTap() {
    SubPole* pole = Parent();
    if (!pole) return;
    // The sound comes first because StopRobberyOnTouch clears the flag tested here.
    if (pole->BeingRobbed()) zt::Audio::Play(zt::SoundCue::ThiefTappedAway);
    pole->StopRobberyOnTouch(pole->TotalRobbedAmount());
}

void RobberyOnTouch::Update() {
    // His tap area is enabled only while he robs.
    if (zt::Physics::PressedObject() == &gameObject()) OnTap();
}
