#include "effects/CablesVFX.h"

#include "boost/PowerBoostManager.h"
#include "hazards/Cables.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/SingleInstance.h"
#include "platform/Transform.h"
#include "ui/UIControlRoom.h"

void CablesVFX::Awake() { zt::BecomeSingleInstance(instance, this); }

void CablesVFX::Start() {
    if (!CablesInstance) CablesInstance = Cables::instance.get();
    BuildLists();
    PowerBoostManager::ExtraPowerTriggered.Add(this, &CablesVFX::OnBoostStart);
    PowerBoostManager::ExtraPowerOut.Add(this, &CablesVFX::OnBoostEnd);
}

void CablesVFX::OnDestroy() {
    PowerBoostManager::ExtraPowerTriggered.Remove(this, &CablesVFX::OnBoostStart);
    PowerBoostManager::ExtraPowerOut.Remove(this, &CablesVFX::OnBoostEnd);
}

void CablesVFX::BuildLists() {
    if (!CablesInstance) return;
    const auto linesUnder = [](zt::Transform* parent, int index) -> std::vector<zt::LineRenderer*> {
        if (!parent || index >= parent->childCount()) return {};
        return parent->GetChild(index)->gameObject().GetComponentsInChildren<zt::LineRenderer>(true);
    };
    for (int r = 0; r < 4; ++r) {
        R_C[r] = R_T[r] = linesUnder(CablesInstance->CablesRegionsParent, r);
        if (!R_C[r].empty()) R_C[r].pop_back();  // the last cable of a region feeds its train station
        const auto station = linesUnder(CablesInstance->CablesCarStationsParent, r);
        R_C[r].insert(R_C[r].end(), station.begin(), station.end());
    }
}

bool CablesVFX::Boosted(const zt::LineRenderer* cable) const {
    return cable && HummingCablesBoost && cable->sharedMaterial == HummingCablesBoost;
}

void CablesVFX::ChangeToBoostedHumming(zt::LineRenderer* cable) const {
    if (cable && HummingCablesBoost) cable->sharedMaterial = HummingCablesBoost;
}

void CablesVFX::ApplyVFX(const std::vector<zt::LineRenderer*>& boostedCables) {
    for (zt::LineRenderer* cable : boostedCables) {
        // Only a cable in use, and never a burning one: the fire's look stays.
        if (!cable || !CablesInstance || !CablesInstance->IsLive(cable) || Boosted(cable)) continue;
        ChangeToBoostedHumming(cable);
        _dressed.push_back(cable);
    }
}

void CablesVFX::DisableVFX(const std::vector<zt::LineRenderer*>& boostedCables) {
    for (zt::LineRenderer* cable : boostedCables)
        if (Boosted(cable) && CablesInstance) CablesInstance->ChangeToHumming(cable);
}

void CablesVFX::OnBoostStart() {
    UIControlRoom* room = UIControlRoom::instance.get();
    if (!room) return;
    ApplyVFX(R_C[room->CurrentActiveRegion()]);
}

void CablesVFX::OnBoostEnd() {
    DisableVFX(_dressed);
    _dressed.clear();
}
