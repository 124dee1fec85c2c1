#include "ui/UIManagementBillboard.h"

#include "platform/SingleInstance.h"
#include <cstdio>

#include "economy/ElectricityManagement.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

void UIManagementBillboard::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

// The power boost adds its extra production here once the boost exists.
void UIManagementBillboard::UpgradeProductionText() {
    auto* plant = ElectricityManagement::instance.get();
    if (!plant) return;
    if (ProductionTMP) ProductionTMP->text = AbbrevationUtility::AbbreviateNumber(plant->CurrentProduction());
    char level[16];
    std::snprintf(level, sizeof level, "%03d", plant->CurrentUpgradeLevel);
    for (auto* t : {UIUpgradeNum, UIUpgradeNum_Notif})
        if (t) t->text = level;
}
