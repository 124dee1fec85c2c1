#include "economy/WindTowers.h"

#include "platform/SingleInstance.h"
#include <algorithm>
#include <string>

#include "economy/WindRotor.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void WindTowers::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    if (SmallTowersParent) _smallTowers = SmallTowersParent->children();
    if (BigTowersParent) _bigTowers = BigTowersParent->children();
}

void WindTowers::Show(std::vector<zt::Transform*>& towers, int index) {
    if (index < static_cast<int>(towers.size()))
        towers[index]->gameObject().SetActive(true);
    else
        zt::Log::Error("No wind tower number " + std::to_string(index + 1) + " to raise");
}

void WindTowers::AddSmallTower() {
    Show(_smallTowers, _activeSmallTowersCount);
    ++_activeSmallTowersCount;
    RebuildAnimatorLists();
}

void WindTowers::ChangeToBigTower() {
    for (auto* tower : _smallTowers) tower->gameObject().SetActive(false);
    Show(_bigTowers, _activeBigTowersCount);
    ++_activeBigTowersCount;
    RebuildAnimatorLists();
}

void WindTowers::RebuildAnimatorLists() {
    SmallTowersAnimator.clear();
    BigTowersAnimator.clear();
    for (auto* tower : _bigTowers)
        if (tower->gameObject().activeSelf())
            if (auto* a = tower->gameObject().GetComponentInChildren<zt::Animator>(true)) BigTowersAnimator.push_back(a);
    for (auto* tower : _smallTowers)
        if (tower->gameObject().activeSelf())
            if (auto* a = tower->gameObject().GetComponentInChildren<zt::Animator>(true)) SmallTowersAnimator.push_back(a);
}

void WindTowers::SetWindTowersExtraSpeeds(float extraPower) {
    extraSpeed = std::clamp(extraPower * 3 + 1, 1.f, MaxExtraSpeed);
    for (auto* list : {&SmallTowersAnimator, &BigTowersAnimator})
        for (auto* a : *list) {
            if (auto* rotor = a->gameObject().GetComponent<WindRotor>()) rotor->CatchUp();
            a->SetFloat("ExtraWindSpeed", extraSpeed);
        }
}
