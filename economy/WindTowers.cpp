/*
 * Reveals wind towers that already exist as children of two parents, in child order, and passes
 * the boost's speed to their rotors. The two counters double as the index of the next tower to
 * show. Since the rotor lists cover shown towers only, they are rebuilt after each change.
 */
#include "economy/WindTowers.h"

#include "platform/SingleInstance.h"
#include <algorithm>
#include <string>

#include "economy/WindRotor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void WindTowers::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    if (SmallTowersParent) _smallTowers = SmallTowersParent->children();
    if (BigTowersParent) _bigTowers = BigTowersParent->children();
}

void WindTowers::Show(std::vector<zt::Transform*>& towers, int index) {
    // A missing tower is logged and nothing is shown, though the callers still raise their
    // counter.
    if (index < static_cast<int>(towers.size()))
        towers[index]->gameObject().SetActive(true);
    else
        zt::Log::Error("No wind tower number " + std::to_string(index + 1) + " to raise");
}

void WindTowers::AddSmallTower() {
    Show(_smallTowers, _activeSmallTowersCount);
    ++_activeSmallTowersCount;
    RebuildRotorLists();
}

void WindTowers::ChangeToBigTower() {
    // Hides the small towers without resetting their counter, so after two of them the next region
    // raises the third.
    for (auto* tower : _smallTowers) tower->gameObject().SetActive(false);
    Show(_bigTowers, _activeBigTowersCount);
    ++_activeBigTowersCount;
    RebuildRotorLists();
}

void WindTowers::RebuildRotorLists() {
    SmallTowersRotors.clear();
    BigTowersRotors.clear();
    for (auto* tower : _bigTowers)
        if (tower->gameObject().activeSelf())
            if (auto* r = tower->gameObject().GetComponentInChildren<WindRotor>(true)) BigTowersRotors.push_back(r);
    for (auto* tower : _smallTowers)
        if (tower->gameObject().activeSelf())
            if (auto* r = tower->gameObject().GetComponentInChildren<WindRotor>(true)) SmallTowersRotors.push_back(r);
}

void WindTowers::SetWindTowersExtraSpeeds(float extraPower) {
    // No boost gives speed 1 and a boost of 0.5 gives 2.5; 0.6 would give 2.8 and is capped at
    // 2.7.
    extraSpeed = std::clamp(extraPower * 3 + 1, 1.f, MaxExtraSpeed);
    for (auto* list : {&SmallTowersRotors, &BigTowersRotors})
        for (WindRotor* rotor : *list) rotor->SetExtraSpeed(extraSpeed);
}
