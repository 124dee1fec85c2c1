/*
 * Writes the power plant's production and upgrade level to its text objects. UpgradeProductionText
 * reads both afresh from the plant's instance, so the texts change only when it is called.
 */
#include "ui/UIManagementBillboard.h"

#include "platform/SingleInstance.h"
#include <cstdio>

#include "boost/PowerBoostManager.h"
#include "economy/ElectricityManagement.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

void UIManagementBillboard::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

// The plant's production and the whole extra production that feeds the boostable buildings.
void UIManagementBillboard::UpgradeProductionText() {
    auto* plant = ElectricityManagement::instance.get();
    if (!plant) return;
    // Without a boost manager the plant's own production is shown alone.
    const double extra = PowerBoostManager::instance ? PowerBoostManager::instance->GetWholeExtraProduction() : 0;
    if (ProductionTMP) ProductionTMP->text = AbbrevationUtility::AbbreviateNumber(plant->CurrentProduction() + extra);
    char level[16];
    // Pads to three digits: level 7 reads "007", level 42 "042".
    std::snprintf(level, sizeof level, "%03d", plant->CurrentUpgradeLevel);
    for (auto* t : {UIUpgradeNum, UIUpgradeNum_Notif})
        if (t) t->text = level;
}
