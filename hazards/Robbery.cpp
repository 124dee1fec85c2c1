/*
 * Runs a self-renewing timer that picks poles for thieves, and stages the robbery that leads into
 * the thieves tutorial. Arming starts the cycle: a wait is drawn, Rob tries to send one thief, and
 * the next wait is drawn whatever came of it. Buildings enter and leave the shared list through
 * Join and Leave, and decide for themselves in GetRobbed whether a thief may come. _staging and
 * _stagedTarget keep the staged robbery from being started twice.
 */
#include "hazards/Robbery.h"

#include <algorithm>

#include "core/StringKeys.h"
#include "economy/Substation.h"
#include "hazards/IRobbable.h"
#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/BoxCollider.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "tutorials/TutorialFlow.h"

namespace {
bool ThievesTutorialStarted() { return zt::Preferences::GetInt(StringKeys::TUTORIAL_PASSED_THIEVES) != 0; }
}  // namespace

void Robbery::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    // The list is emptied here, so buildings have to join after this has run.
    RobbableBuildings.clear();
}

void Robbery::SetActivedRobbery(bool) {
    if (_armed) return;
    _armed = true;
    // A game whose tutorial has started gets a quiet spell of ten seconds first; otherwise the
    // staged robbery is prepared at once.
    if (ThievesTutorialStarted())
        Invoke("StartRobberyAfterRandomInterval", ArmDelaySeconds, [this] { StartRobberyAfterRandomInterval(); });
    else
        StartRobberyAfterRandomInterval();
}

void Robbery::StartRobberyAfterRandomInterval() {
    // This is asked again on each round, so if the staged thief is gone and the tutorial has still
    // not started, another robbery is staged.
    if (!ThievesTutorialStarted() && !StagedRobberyPending()) StartCoroutine(StageFirstRobbery());
    // However the bounds are set, the scheduler waits at least a moment between two attempts.
    RobbingTime = std::max(ShortestWaitSeconds, zt::Random::Range(minimum_RobbingTime, maximum_RobbingTime));
    Invoke("Rob", RobbingTime, [this] { Rob(); });
}

void Robbery::Rob() {
    if (!RobbableBuildings.empty() && CanRob()) FindRobberyTarget();
    StartRobberyAfterRandomInterval();
}

bool Robbery::CanRob() const {
    return std::any_of(RobbableBuildings.begin(), RobbableBuildings.end(),
                       [](const IRobbable* b) { return !b->BeingRobbed(); });
}

void Robbery::FindRobberyTarget() {
    std::vector<IRobbable*> free;
    for (IRobbable* b : RobbableBuildings)
        if (!b->BeingRobbed()) free.push_back(b);
    if (free.empty()) return;
    // The index must stay below size(): with three free buildings it is 0, 1 or 2. The building
    // may still refuse, and then this round passes without a thief.
    free[zt::Random::Range(0, static_cast<int>(free.size()))]->GetRobbed(BaseRobAmount);
}

// With BaseRobAmount 5 and RobShare 0.1, an income of 200 loses 20, while an income of 30 loses 5
// and not 3.
double Robbery::AmountToTake(double regionIncome) const { return std::max(BaseRobAmount, RobShare * regionIncome); }

bool Robbery::StagedRobberyPending() const { return _staging || (_stagedTarget && _stagedTarget->BeingRobbed()); }

zt::Routine Robbery::StageFirstRobbery() {
    _staging = true;
    while (Region01Substation && Region01Substation->OnFire) co_await zt::NextFrame{};
    _staging = false;
    // The list is read after the wait, since poles may have joined or left while the region
    // burned.
    if (RobbableBuildings.empty()) co_return;
    _stagedTarget = RobbableBuildings.front();
    _stagedTarget->GetRobbed(BaseRobAmount);
    Invoke("StartRobberyTutorial", TutorialDelaySeconds, [this] { StartRobberyTutorial(); });
    // The staged thief is neither tapped nor secured away before the guide has explained him: his pole's
    // security icon comes up held back, and the thieves tutorial's icon, landing on it, lets it go.
    if (auto* pool = NotificationPool::instance.get())
        if (NotificationIcon* security = pool->Icon(Notification::Pole0100Security); security && security->Button)
            security->Button->SetInteractable(false);
    if (FirstThiefBoxCollider) FirstThiefBoxCollider->SetEnabled(false);
}

void Robbery::StartRobberyTutorial() {
    if (auto* flow = TutorialFlow::instance.get()) flow->StartTutorial(TutorialName::Thieves, false);
}

// A building listed twice would be drawn twice as often, so null and repeated entries are dropped.
void Robbery::Join(IRobbable* building) {
    if (building && std::find(RobbableBuildings.begin(), RobbableBuildings.end(), building) == RobbableBuildings.end())
        RobbableBuildings.push_back(building);
}

void Robbery::Leave(IRobbable* building) {
    std::erase(RobbableBuildings, building);
    // A pole leaves when it is destroyed, so the staged target must not keep pointing at it.
    if (_stagedTarget == building) _stagedTarget = nullptr;
}
