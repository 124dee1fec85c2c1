/*
 * Carries one pole through a thief's visit and keeps the region's income in step with it.
 * GetRobbed only sends the car; the income drops in GetRobbedAfterAnimation, once the car has
 * arrived, and returns in StopRobberyOnTouch. _beingRobbed covers the visit from the car's start
 * until the thief is sent off, while CurrentThievesCount and _totalRobbedAmount are set only for
 * the part in which income is being taken.
 */
#include "hazards/SubPole.h"

#include <algorithm>

#include "economy/Substation.h"
#include "hazards/Robbery.h"
#include "hazards/RobberyOnTouch.h"
#include "notifications/NotificationPool.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

void SubPole::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<zt::SpriteRenderer>();
    if (!ParentSubstation) ParentSubstation = gameObject().GetComponentInParent<Substation>(true);
    if (!thiefCarAnimator) thiefCarAnimator = gameObject().GetComponentInChildren<zt::Animator>(true);
    if (!ThiefCar)
        if (auto* thief = gameObject().GetComponentInChildren<RobberyOnTouch>(true)) ThiefCar = &thief->gameObject();
    // The tap area is searched for under ThiefCar, so this has to follow the search for the car.
    if (!thiefCollider && ThiefCar) thiefCollider = ThiefCar->GetComponentInChildren<zt::BoxCollider>(true);
    if (thiefCollider) thiefCollider->SetEnabled(false);
    if (thiefCarAnimator) thiefCarAnimator->gameObject().SetActive(false);
}

// The scheduler holds plain pointers, so a destroyed pole must leave its list.
void SubPole::OnDestroy() { UnsubscribeToRobbery(); }

void SubPole::GetRobbed(double amount) {
    if (IsSecured || _beingRobbed || !ParentSubstation) return;
    // The amount is just a threshold here: at 5, a region earning 4 is left alone and one earning
    // 5 gets a visit.
    if (ParentSubstation->OnFire || amount > ParentSubstation->CurrentIncome()) return;
    StartThiefCarAnimation();
}

void SubPole::StartThiefCarAnimation() {
    _beingRobbed = true;
    zt::Audio::Play(zt::SoundCue::ThiefArrives);
    if (!thiefCarAnimator) return;
    // The car may still be driving off from the last thief: the arrival starts over.
    thiefCarAnimator->ResetTrigger(LeaveTrigger);
    thiefCarAnimator->gameObject().SetActive(true);
    thiefCarAnimator->Play(ArriveState);
}

void SubPole::GetRobbedAfterAnimation(double amount) {
    // A thief sent off during his drive has already cleared _beingRobbed, so his late arrival
    // takes nothing.
    if (!_beingRobbed || CurrentThievesCount > 0 || !ParentSubstation) return;
    // Fire or a fall in income during the drive calls the visit off: if the least amount is 5 and
    // the region now earns 3, the car leaves empty.
    if (ParentSubstation->OnFire || amount <= 0 || amount > ParentSubstation->CurrentIncome()) {
        StopThiefCarAnimation();
        return;
    }
    ParentSubstation->RobberyNegative_Impact(amount);
    CurrentThievesCount = 1;
    // The amount is remembered so that the same sum can be given back, even if the region's income
    // changes meanwhile.
    _totalRobbedAmount = amount;
    if (thiefCollider) thiefCollider->SetEnabled(true);
    if (auto* pool = NotificationPool::instance.get()) pool->SecurityNotification(NotificationID, true);
}

void SubPole::StopRobberyOnTouch(double amount) {
    // If 20 was taken and 50 is asked back, 20 returns; after that the total is 0, so a second
    // call returns nothing.
    const double back = std::min(amount, _totalRobbedAmount);
    CurrentThievesCount = 0;
    if (back > 0 && ParentSubstation) ParentSubstation->RobberyStopped_Impact(back);
    _totalRobbedAmount = 0;
    StopThiefCarAnimation();
}

void SubPole::StopThiefCarAnimation() {
    if (auto* pool = NotificationPool::instance.get()) pool->SecurityNotification(NotificationID, false);
    if (thiefCollider) thiefCollider->SetEnabled(false);
    // The pole is free again while the car still drives away, which is why StartThiefCarAnimation
    // resets the leave trigger.
    _beingRobbed = false;
    if (!thiefCarAnimator || !thiefCarAnimator->gameObject().activeSelf()) return;
    // A car without a timed drive away is simply gone.
    if (thiefCarAnimator->StateLength(LeaveState) <= 0)
        thiefCarAnimator->gameObject().SetActive(false);
    else
        thiefCarAnimator->SetTrigger(LeaveTrigger);
}

void SubPole::SubscribeToRobbery() {
    if (IsSecured) return;
    if (auto* thieves = Robbery::instance.get()) thieves->Join(this);
}

void SubPole::UnsubscribeToRobbery() {
    if (auto* thieves = Robbery::instance.get()) thieves->Leave(this);
}

void SubPole::MakeSecure() {
    // Set first, so that neither GetRobbed nor SubscribeToRobbery accepts this pole from here on;
    // a thief already at work is then sent off and his loot returned.
    IsSecured = true;
    if (spriteRenderer && !SecuredSprite.empty()) spriteRenderer->sprite = SecuredSprite;
    StopRobberyOnTouch(_totalRobbedAmount);
    UnsubscribeToRobbery();
}
