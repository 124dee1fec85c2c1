#include "hazards/Voltammeter.h"

#include "economy/Bank.h"
#include "economy/Substation.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIUpgrade.h"

void Voltammeter::Unlock() {
    if (Unlocked) return;
    Unlocked = true;
    ++UpgradeNum;
    if (UpgradeNum < static_cast<int>(FullPowerPotentialUpgrades.size()))
        FullPowerPotential = FullPowerPotentialUpgrades[UpgradeNum];
    UpdateUpgradePanel();
}

void Voltammeter::Upgrade(bool alsoRepair) {
    Bank* bank = Bank::instance.get();
    if (!bank || !Unlocked) return;
    if (FullPotential) {
        if (bank->CurrentTotal() < FullPotentialRepairCost) return;
        bank->TakeFromBank(FullPotentialRepairCost);
        // At the top level this purchase is the repair itself; no caller repairs after it.
        if (substation) substation->RepairCables();
        if (auto* panel = UIUpgrade::instance.get()) panel->InteractableRepairBtn(ID, false);
    } else {
        if (!HasPricesAtLevel(alsoRepair)) return;
        const double price = UpgradeCosts[UpgradeNum] + (alsoRepair ? RepairCosts[UpgradeNum] : 0);
        if (bank->CurrentTotal() < price) return;
        bank->TakeFromBank(price);
        ++UpgradeNum;
        if (UpgradeNum < static_cast<int>(FullPowerPotentialUpgrades.size()))
            FullPowerPotential = FullPowerPotentialUpgrades[UpgradeNum];
        if (UpgradeNum >= maxUpgradeNum) {
            FullPotential = true;
            if (auto* panel = UIUpgrade::instance.get()) panel->ChangeCableBtnToRepair(ID);
        }
    }
    UpdateUpgradePanel();
}

bool Voltammeter::HasPricesAtLevel(bool withRepair) const {
    const auto within = [this](const std::vector<double>& table) {
        return UpgradeNum >= 0 && UpgradeNum < static_cast<int>(table.size());
    };
    return within(UpgradeCosts) && (!withRepair || within(RepairCosts));
}

bool Voltammeter::HasEnoughMoney() const {
    if (!HasPricesAtLevel(true)) return false;
    return Bank::instance && Bank::instance->CurrentTotal() > UpgradeCosts[UpgradeNum] + RepairCosts[UpgradeNum];
}

void Voltammeter::UpdateUpgradePanel() {
    auto* panel = UIUpgrade::instance.get();
    if (!panel || ID < 1 || ID > 4 || UpgradeNum < 0) return;
    const int i = ID - 1;
    auto write = [](zt::Text* text, double amount) {
        if (text) text->text = AbbrevationUtility::AbbreviateNumber(amount);
    };
    if (FullPotential) {
        write(panel->TEXT_VoltammetersUpgradeCost[i], FullPotentialRepairCost);
        write(panel->TEXT_VoltammetersNotificationCost[i], FullPotentialRepairCost);
    } else if (HasPricesAtLevel(true)) {
        const double both = UpgradeCosts[UpgradeNum] + RepairCosts[UpgradeNum];
        write(panel->TEXT_VoltammetersUpgradeCost[i], UpgradeCosts[UpgradeNum]);
        write(panel->TEXT_VoltammetersRepairAndUpgradeCost[i], both);
        write(panel->TEXT_VoltammetersNotificationCost[i], both);
    }
}

void Voltammeter::SetCablesOnFire() {
    if (substation) substation->RegionCablesOnFire();
    if (FullPotential)
        if (auto* panel = UIUpgrade::instance.get()) panel->InteractableRepairBtn(ID, true);
}
