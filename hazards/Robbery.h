#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace zt {
class BoxCollider;
}
class IRobbable;
class Substation;

// The thieves' scheduler. Once armed it waits a random time, sends a thief to a free building of its
// list (the unsecured poles of the bought regions) and waits again, for the rest of the game. Before the
// thieves tutorial has started it stages one robbery of the list's first pole, which opens the tutorial.
class Robbery : public zt::Component {
public:
    static inline zt::Handle<Robbery> instance;

    // The buildings a thief may be sent to, in joining order.
    std::vector<IRobbable*> RobbableBuildings;
    // The least income per second worth a thief's trip: a region earning less is left alone.
    double BaseRobAmount = 0;
    // The share of the region's income that a thief takes from his arrival until he leaves.
    double RobShare = 0;
    zt::BoxCollider* FirstThiefBoxCollider = nullptr;  // the staged thief's tap area
    Substation* Region01Substation = nullptr;
    float minimum_RobbingTime = 0;
    float maximum_RobbingTime = 0;
    float RobbingTime = 0;  // the wait drawn last

    // Written when the first game's tutorials end and by the restore of a game whose thieves tutorial
    // has started; whatever the value, the first write arms the thieves and later ones change nothing.
    void SetActivedRobbery(bool value);
    bool Armed() const { return _armed; }

    void StartRobberyAfterRandomInterval();
    void Rob();
    bool CanRob() const;
    // Sends a thief to one of the free buildings, each equally likely.
    void FindRobberyTarget();
    void StartRobberyTutorial();
    // What a thief takes from a region that earns `regionIncome`: its share, at least BaseRobAmount.
    double AmountToTake(double regionIncome) const;
    // A staged robbery waits to start or its thief is still at work; no second one is staged then.
    bool StagedRobberyPending() const;

    void Join(IRobbable* building);
    void Leave(IRobbable* building);

    void Awake() override;

    static constexpr float ArmDelaySeconds = 10;
    static constexpr float TutorialDelaySeconds = 4.8f;
    static constexpr float ShortestWaitSeconds = 1;

private:
    zt::Routine StageFirstRobbery();

    bool _armed = false;
    bool _staging = false;
    IRobbable* _stagedTarget = nullptr;
};
