/*
 * Switches groups of cable lines between the humming, still and burnt materials. Purchases make a
 * group hum; a fire collects a region's lines in TemporaryOnFireCables and burns them, and the
 * repair reads that same list back. A cable's state is not stored apart: it is read from the
 * material it wears, so the materials must be distinct.
 */
#include "hazards/Cables.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void Cables::Awake() { zt::BecomeSingleInstance(instance, this); }

void Cables::ChangeToHumming(zt::LineRenderer* cable) const {
    if (cable && HummingCables) cable->SetMaterials(HummingCables, NoHumCables);
}

void Cables::StopCurrentMaterial(zt::LineRenderer* cable) const {
    if (!cable) return;
    // Without a burnt material the cable falls back to the still look, and IsBurnt then reports
    // false for it.
    const auto& look = BurntCables ? BurntCables : NoHumCables;
    cable->SetMaterials(look, look);
}

void Cables::ChangeToNoHum(zt::LineRenderer* cable) const {
    if (cable) cable->SetMaterials(NoHumCables, NoHumCables);
}

bool Cables::IsLive(const zt::LineRenderer* cable) const {
    if (!cable) return false;
    const auto& look = cable->sharedMaterial();
    return look && look != NoHumCables && look != BurntCables;
}

bool Cables::IsBurnt(const zt::LineRenderer* cable) const {
    return cable && BurntCables && cable->sharedMaterial() == BurntCables;
}

// The count before the increase is the index, so the first region bought lights child 0.
void Cables::OnRegionUnlocked() { Hum(CablesRegionsParent, RegionsUnlocked++); }

void Cables::OnHouseUnlock() { Hum(CablesHousesParent, HousesUnclocked++); }

void Cables::OnCarStationsUnlock(int region) {
    // Picked by region number rather than by the count, since stations can be bought in any order.
    Hum(CablesCarStationsParent, region - 1);
    if (region == 4)
        for (auto* line : CarStation04ExtraCables) ChangeToHumming(line);
    ++CarStationsUnlocked;
}

std::vector<zt::LineRenderer*> Cables::LinesOf(zt::Transform* parent, int index) const {
    if (!parent || index < 0 || index >= parent->childCount()) return {};
    return parent->GetChild(index)->gameObject().GetComponentsInChildren<zt::LineRenderer>(true);
}

void Cables::Hum(zt::Transform* parent, int index) {
    for (auto* line : LinesOf(parent, index)) ChangeToHumming(line);
}

namespace {
void PlayFire(zt::GameObject* fire, bool on) {
    if (!fire) return;
    fire->SetActive(on);
    for (auto* effect : fire->GetComponentsInChildren<zt::ParticleSystem>(true)) on ? effect->Play(false) : effect->Stop(false);
}
}  // namespace

void Cables::RegionCablesOnFire(int region) {
    if (region < 1 || region > 4) return;
    const int r = region - 1;
    auto& burnt = TemporaryOnFireCables[r];
    if (!burnt.empty()) return;  // a region burns once until it is repaired
    PlayFire(VFXRegionsFire[r], true);
    // The feeding lines go out whatever their look; of the houses' and the station's, only the live ones.
    for (auto* line : LinesOf(CablesRegionsParent, r)) burnt.push_back(line);
    // House groups are numbered across all regions, so the earlier regions' houses are skipped.
    // With 3 houses in region 1 and 4 in region 2, region 2 owns groups 3 to 6.
    int first = 0;
    for (int i = 0; i < r; ++i) first += HousesPerRegion[i];
    for (int house = first; house < first + HousesPerRegion[r]; ++house)
        for (auto* line : LinesOf(CablesHousesParent, house))
            if (IsLive(line)) burnt.push_back(line);
    for (auto* line : LinesOf(CablesCarStationsParent, r))
        if (IsLive(line)) burnt.push_back(line);
    if (r == 3)
        for (auto* line : CarStation04ExtraCables)
            if (IsLive(line)) burnt.push_back(line);
    for (auto* line : burnt) StopCurrentMaterial(line);
}

void Cables::RegionCablesRepair(int region) {
    if (region < 1 || region > 4) return;
    const int r = region - 1;
    for (auto* line : TemporaryOnFireCables[r]) ChangeToHumming(line);
    PlayFire(VFXRegionsFire[r], false);
    // Emptying the list is what allows the region to burn again, and it must follow the loop that
    // reads it.
    TemporaryOnFireCables[r].clear();
}
