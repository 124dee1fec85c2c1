#include "boost/CarStation.h"

#include <cmath>

#include "boost/ChargedBuilding.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIButtonsController.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {
void BecomeUpgradeButton(zt::Button* button) {
    if (auto* ui = UIManager::instance.get()) ui->MakeUpgradeButton(button);
}
}  // namespace

void CarStation::Awake() {
    if (!substation) substation = gameObject().GetComponentInParent<Substation>(true);
}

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
    AutoFill();
    // The bank announced the price before the purchase was complete; the buttons follow the new price now.
    if (auto* buttons = UIButtonsController::instance.get()) buttons->ConstraintIntractability();
}

void CarStation::SetChargeFillTime(float seconds) {
    _chargeFillTime = seconds;
    _fillerPerSec = 1.f / seconds;
}

void CarStation::AutoFill() {
    SetChargeFillTime(BaseElectricityForCharge / BaseExtraPerSecForCharge);
    StopCoroutine(_charge);
    _charge = StartCoroutine(Charge(ChargeImage, _fillerPerSec));
}

bool CarStation::ChargeStopped() const { return substation && substation->OnFire; }

void CarStation::PayUp() {
    if (ChargeImage) ChargeImage->SetFillAmount(0);
    if (auto* bank = Bank::instance.get()) bank->RecieveIncome(CurrentIncome);
    zt::Audio::Play(zt::SoundCue::Payout);
    AutoFill();
}

void CarStation::UpdateUpgradePanel() {
    auto* panel = UIUpgrade::instance.get();
    if (!panel || ID < 0 || ID > 3) return;
    const std::string cost = AbbrevationUtility::AbbreviateNumber(NextUpgradeCost);
    if (auto* t = panel->TEXT_CarStations[ID]) t->text = cost;
    if (auto* t = panel->TEXT_CarStations_Notif[ID]) t->text = cost;
}
