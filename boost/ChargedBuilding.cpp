/*
 * Runs the purchase, the upgrades and the charging bar of a building that pays when full. AutoFill
 * starts the Charge coroutine, which reads _fillerPerSec every frame, so Boost and Hinder change
 * the speed in mid-charge by rewriting it. _charge holds the running coroutine's id, 0 when none
 * runs.
 */
#include "boost/ChargedBuilding.h"

#include <cmath>

#include "boost/PowerBoostManager.h"
#include "economy/Bank.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "ui/UIManager.h"

double ChargedBuilding::CostAt(int level) const {
    return BaseCost * std::pow(CostGrowthRate, static_cast<float>(level));
}

void ChargedBuilding::Upgrade() {
    Bank* bank = Bank::instance.get();
    if (!bank || !CanBeBought()) return;
    if (!_unlocked) {
        // OnUnlock takes the price itself, through BecomeUnlocked, so nothing is charged here.
        if (bank->CurrentTotal() >= UnlockCost) OnUnlock();
        return;
    }
    if (bank->CurrentTotal() < NextUpgradeCost) return;
    bank->TakeFromBank(NextUpgradeCost);
    const int level = ++CurrentUpgradeLevel;
    NextUpgradeCost = CostAt(level);
    CurrentIncome = IncomeAt(level);
    UpdateUpgradePanel();
}

void ChargedBuilding::BecomeUnlocked() {
    if (Bank* bank = Bank::instance.get()) bank->TakeFromBank(UnlockCost);
    CurrentUpgradeLevel = 1;
    if (auto* ui = UIManager::instance.get()) {
        ui->MakeUpgradeButton(UpgradeBtn);
        ui->MakeUpgradeButton(UpgradeBtn_Notif);
    }
    _unlocked = true;
}

// `seconds` must be above zero, as its inverse becomes the fill rate: 30 s gives 1/30 of the bar
// per second.
void ChargedBuilding::SetChargeFillTime(float seconds) {
    _chargeFillTime = seconds;
    _fillerPerSec = 1.f / seconds;
}

float ChargedBuilding::Fill() const { return ChargeImage ? ChargeImage->fillAmount() : 0.f; }

void ChargedBuilding::SetFill(float fill) {
    if (ChargeImage) ChargeImage->SetFillAmount(fill);
}

void ChargedBuilding::AutoFill() {
    SetChargeFillTime(BaseElectricityForCharge / BaseExtraPerSecForCharge);
    StopCharge();
    _charge = StartCoroutine(Charge());
}

void ChargedBuilding::StopCharge() {
    StopCoroutine(_charge);
    _charge = 0;
}

bool ChargedBuilding::Charging() const { return _charge != 0; }

void ChargedBuilding::Boost() {
    const auto boost = static_cast<float>(PowerBoostManager::instance ? PowerBoostManager::instance->GetCurrentExtraProduction() : 0);
    // With the defaults 30 and 1, a boost of 2 gives 30 / (1 + 2) = 10 seconds, a tenth of the bar
    // per second.
    SetChargeFillTime(BaseElectricityForCharge / (BaseExtraPerSecForCharge + boost));
}

void ChargedBuilding::Hinder() { Boost(); }

zt::Routine ChargedBuilding::Charge() {
    while (ChargeImage && !ChargeStopped()) {
        if (ChargeImage->fillAmount() < 1) {
            ChargeImage->SetFillAmount(ChargeImage->fillAmount() + _fillerPerSec * zt::Time::deltaTime());
            co_await zt::NextFrame{};
            if (ChargeImage->fillAmount() < 1) continue;
        }
        // Cleared before ChargeFull, since PayUp may call AutoFill: its StopCharge must not stop
        // the coroutine still running here, and the new charge's id must not be overwritten
        // afterwards.
        _charge = 0;
        ChargeFull();
        co_return;
    }
    _charge = 0;
}
