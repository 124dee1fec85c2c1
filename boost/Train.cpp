#include "boost/Train.h"

#include <cmath>

#include "boost/ChargedBuilding.h"
#include "boost/TrainStation.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIButtonsController.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {
void BecomeUpgradeButton(zt::Button* button) {
    if (auto* ui = UIManager::instance.get()) ui->MakeUpgradeButton(button);
}

double CostAt(double baseCost, float growth, int level) {
    return static_cast<float>(baseCost) * std::pow(growth, static_cast<float>(level));
}
}  // namespace

void Train::Awake() {
    OnTrainUnlocked.Clear();
    zt::BecomeSingleInstance(instance, this);
}

void Train::Upgrade() {
    Bank* bank = Bank::instance.get();
    if (!bank) return;
    if (!_unlocked) {
        if (bank->CurrentTotal() >= UnlockCost) OnUnlock();
        return;
    }
    if (bank->CurrentTotal() < NextUpgradeCost) return;
    bank->TakeFromBank(NextUpgradeCost);
    const int level = ++CurrentUpgradeLevel;
    NextUpgradeCost = CostAt(BaseCost, CostGrowthRate, level);
    CurrentIncome = BaseIncome * level * incomeMultiplier;
    UpdateUpgradePanel();
}

void Train::OnUnlock() {
    Bank::instance->TakeFromBank(UnlockCost);
    CurrentUpgradeLevel = 1;
    BecomeUpgradeButton(UpgradeBtn);
    BecomeUpgradeButton(UpgradeBtn_Notif);
    _unlocked = true;
    NextUpgradeCost = CostAt(BaseCost, CostGrowthRate, 1);
    CurrentIncome = BaseIncome * incomeMultiplier;
    UpdateUpgradePanel();
    CurrentStation = FirstTrainStation;
    AutoFill();
    OnTrainUnlocked.Raise();
    // The bank announced the price before the purchase was complete; the buttons follow the new price now.
    if (auto* buttons = UIButtonsController::instance.get()) buttons->ConstraintIntractability();
}

void Train::UpdateUpgradePanel() {
    auto* panel = UIUpgrade::instance.get();
    if (!panel) return;
    const std::string cost = AbbrevationUtility::AbbreviateNumber(NextUpgradeCost);
    for (auto* t : {panel->TEXT_TrainNextCost, panel->TEXT_TrainNextCost_Notif})
        if (t) t->text = cost;
}

void Train::AutoFill() {
    _fillerPerSec = BaseExtraPerSecForCharge / BaseElectricityForCharge;
    StopCoroutine(_charge);
    _charge = StartCoroutine(Charge(ChargeImage, _fillerPerSec));
}

bool Train::ChargeStopped() const {
    const Substation* region = CurrentStation ? CurrentStation->gameObject().GetComponentInParent<Substation>(true) : nullptr;
    return region && region->OnFire;
}

void Train::PayUp() {
    if (auto* bank = Bank::instance.get()) bank->RecieveIncome(CurrentIncome);
    zt::Audio::Play(zt::SoundCue::Payout);
    if (ChargeImage) ChargeImage->SetFillAmount(0);
    AutoFill();
}
