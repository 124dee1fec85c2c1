#include "boost/CarStation.h"

#include <cmath>

#include "economy/Bank.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {
void BecomeUpgradeButton(zt::Button* button) {
    if (auto* ui = UIManager::instance.get()) ui->MakeUpgradeButton(button);
}
}  // namespace

void CarStation::Upgrade() {
    Bank* bank = Bank::instance.get();
    if (!bank) return;
    if (!_unlocked) {
        if (bank->CurrentTotal() >= UnlockCost) OnUnlock();
        return;
    }
    if (bank->CurrentTotal() < NextUpgradeCost) return;
    bank->TakeFromBank(NextUpgradeCost);
    const int level = ++CurrentUpgradeLevel;
    NextUpgradeCost = static_cast<float>(BaseCost) * std::pow(CostGrowthRate, static_cast<float>(level));
    CurrentIncome = BaseIncome * level * IncomeMultiplier;
    UpdateUpgradePanel();
}

void CarStation::OnUnlock() {
    CurrentUpgradeLevel = 1;
    BecomeUpgradeButton(UpgradeBtn);
    BecomeUpgradeButton(UpgradeBtn_Notif);
    Bank::instance->TakeFromBank(UnlockCost);
    _unlocked = true;
    CurrentIncome = BaseIncome;
    NextUpgradeCost = BaseCost;
    UpdateUpgradePanel();
}

void CarStation::UpdateUpgradePanel() {
    auto* panel = UIUpgrade::instance.get();
    if (!panel || ID < 0 || ID > 3) return;
    const std::string cost = AbbrevationUtility::AbbreviateNumber(NextUpgradeCost);
    if (auto* t = panel->TEXT_CarStations[ID]) t->text = cost;
    if (auto* t = panel->TEXT_CarStations_Notif[ID]) t->text = cost;
}
