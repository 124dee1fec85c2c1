#pragma once
#include <string>

#include "hazards/AbstractRobbable.h"
#include "hazards/IRobbable.h"

namespace zt {
class Animator;
class BoxCollider;
class GameObject;
class SpriteRenderer;
}  // namespace zt
class Substation;

// A security pole of a region: the building that thieves rob. A thief car drives up, the thief taps
// the pole's line and the region earns less until he is tapped away; security keeps thieves off for good.
class SubPole : public AbstractRobbable, public IRobbable {
public:
    Substation* ParentSubstation = nullptr;  // found among the parents at creation
    // Region number x 100 + the pole's number in its region: the pole's security notification.
    int NotificationID = 0;
    std::string SecuredSprite;
    zt::SpriteRenderer* spriteRenderer = nullptr;
    // The thief car (the animator's object, shown while a thief comes, robs or leaves) and the thief's
    // tap area under it, enabled only while he robs.
    zt::GameObject* ThiefCar = nullptr;
    zt::Animator* thiefCarAnimator = nullptr;
    zt::BoxCollider* thiefCollider = nullptr;
    int CurrentThievesCount = 0;  // 1 while a thief takes income here

    int SecurityNotificationID() const override { return NotificationID; }
    bool BeingRobbed() const override { return _beingRobbed; }
    double TotalRobbedAmount() const override { return _totalRobbedAmount; }

    // Sends a thief unless the pole is secured, already visited, or its region earns less than `amount`.
    void GetRobbed(double amount) override;
    // The thief has arrived: he takes `amount` if the region still earns that much (a region never
    // earns less than nothing), else he drives off with nothing. One arrival takes once.
    void GetRobbedAfterAnimation(double amount) override;
    // The thief leaves; what he took (at most `amount`) goes back to the region.
    void StopRobberyOnTouch(double amount) override;
    void SubscribeToRobbery() override;
    void UnsubscribeToRobbery() override;
    void MakeSecure() override;

    void StartThiefCarAnimation();
    void StopThiefCarAnimation();

    void Awake() override;
    void OnDestroy() override;

    // The thief car's animation states and the trigger that sends it away.
    static constexpr const char* ArriveState = "Arrive";
    static constexpr const char* RobState = "Rob";
    static constexpr const char* LeaveState = "Leave";
    static constexpr const char* LeaveTrigger = "ThiefLeave";

private:
    bool _beingRobbed = false;
    double _totalRobbedAmount = 0;
};
