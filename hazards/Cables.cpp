#include "hazards/Cables.h"

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void Cables::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void Cables::OnRegionUnlocked() { Hum(CablesRegionsParent, RegionsUnlocked++); }

void Cables::OnHouseUnlock() { Hum(CablesHousesParent, HousesUnclocked++); }

void Cables::Hum(zt::Transform* parent, int index) {
    if (!parent || index < 0 || index >= parent->childCount() || !HummingCables) return;
    for (auto* line : parent->GetChild(index)->gameObject().GetComponentsInChildren<zt::LineRenderer>(true))
        line->sharedMaterial = HummingCables;
}
