/*
 * Groups the cables into lists per region and swaps their materials between the boosted look and
 * the ordinary ones. Awake finds the Cables object and builds the lists; later calls are handed a
 * list and ask Cables whether a cable is live or burnt. No flag records a boost: a cable counts as
 * boosted while its shared material is the boosted one.
 */
#include "effects/CablesVFX.h"

#include <algorithm>

#include "hazards/Cables.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/SingleInstance.h"
#include "platform/Transform.h"

void CablesVFX::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    if (!CablesInstance) CablesInstance = Cables::instance.get();
    BuildLists();
}

void CablesVFX::BuildLists() {
    if (!CablesInstance) return;
    const auto linesUnder = [](zt::Transform* parent, int index) -> std::vector<zt::LineRenderer*> {
        // A missing parent or region gives an empty list, which the steps below accept.
        if (!parent || index >= parent->childCount()) return {};
        return parent->GetChild(index)->gameObject().GetComponentsInChildren<zt::LineRenderer>(true);
    };
    for (int r = 0; r < 4; ++r) {
        R_C[r] = R_T[r] = linesUnder(CablesInstance->CablesRegionsParent, r);
        // R_T is a separate copy and still holds this cable after the pop.
        if (!R_C[r].empty()) R_C[r].pop_back();  // the last cable of a region feeds its train station
        const auto station = linesUnder(CablesInstance->CablesCarStationsParent, r);
        if (!station.empty()) R_C[r].push_back(station.front());
    }
    const auto& extra = CablesInstance->CarStation04ExtraCables;
    for (std::size_t i = 0; i < extra.size() && i < 2; ++i) R_C[3].push_back(extra[i]);
}

bool CablesVFX::Boosted(const zt::LineRenderer* cable) const {
    return cable && HummingCablesBoost && cable->sharedMaterial() == HummingCablesBoost;
}

void CablesVFX::ChangeToBoostedHumming(zt::LineRenderer* cable) const {
    // Without a body material of its own, the boosted hum fills both places.
    if (cable && HummingCablesBoost) cable->SetMaterials(HummingCablesBoost, NoHumCablesBoost ? NoHumCablesBoost : HummingCablesBoost);
}

void CablesVFX::ApplyVFX(const std::vector<zt::LineRenderer*>& boostedCables) const {
    if (!CablesInstance) return;
    for (zt::LineRenderer* cable : boostedCables)
        if (CablesInstance->IsLive(cable)) ChangeToBoostedHumming(cable);
}

void CablesVFX::DisableVFX(const std::vector<zt::LineRenderer*>& boostedCables, bool regionOnFire) const {
    if (!CablesInstance) return;
    for (zt::LineRenderer* cable : boostedCables) {
        // A cable whose material was changed during the boost is passed over, so that newer look
        // survives.
        if (!Boosted(cable)) continue;
        if (regionOnFire)
            CablesInstance->StopCurrentMaterial(cable);
        else
            CablesInstance->ChangeToHumming(cable);
    }
}

void CablesVFX::AddRemoveTrainCable(std::vector<zt::LineRenderer*>& cablesList, bool add, zt::LineRenderer* trainCable) const {
    if (!trainCable || !CablesInstance) return;
    const auto at = std::find(cablesList.begin(), cablesList.end(), trainCable);
    if (!add) {
        // Removing an absent cable is harmless, and adding a present one makes no duplicate.
        if (at != cablesList.end()) cablesList.erase(at);
        if (!CablesInstance->IsBurnt(trainCable)) CablesInstance->ChangeToNoHum(trainCable);
        return;
    }
    if (at == cablesList.end()) cablesList.push_back(trainCable);
    // The station's cable carries power while the rest of the region's does.
    const bool regionLive = std::any_of(cablesList.begin(), cablesList.end(), [&](const zt::LineRenderer* c) {
        // The station's cable is left out of the test, or its own state could count as the
        // region's power.
        return c != trainCable && CablesInstance->IsLive(c);
    });
    if (regionLive && !CablesInstance->IsBurnt(trainCable)) CablesInstance->ChangeToHumming(trainCable);
}
