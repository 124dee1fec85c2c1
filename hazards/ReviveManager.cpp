/*
 * Turns a repair that cannot be paid into an offer of money, from the first check to the payout. A
 * check records the price, shows the region's button and starts a delay, after which the panel
 * opens; the button opens it earlier, and closing it pays the bank. MoneyNeededToRevive carries
 * the amount through these steps, and _delayedOpening tells whether the delay is still running.
 */
#include "hazards/ReviveManager.h"

#include <algorithm>

#include "economy/Bank.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/DisableReviveButton.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/Voltammeter.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIManager.h"

void ReviveManager::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    Disablers = scene().FindObjectsOfType<DisableReviveButton>(true);
}

void ReviveManager::Start() { Bank::OnLoseIncome.Add(this, &ReviveManager::RecheckBurningRegions); }

// The loop repeats until no registration is left, so the bank's event cannot call a destroyed
// manager.
void ReviveManager::OnDestroy() {
    while (Bank::OnLoseIncome.Contains(this, &ReviveManager::RecheckBurningRegions))
        Bank::OnLoseIncome.Remove(this, &ReviveManager::RecheckBurningRegions);
}

// With no income, a price of 1000 and 400 in the bank an offer is made; with exactly 1000 in the
// bank none is.
void ReviveManager::CheckIfReviveNeeded(double MoneyNeeded, int ID) {
    const auto* control = SubstationsControl::instance.get();
    const auto* bank = Bank::instance.get();
    if (!control || !bank || MoneyNeeded <= 0) return;
    if (control->TotalIncome > 0 || bank->CurrentTotal() >= MoneyNeeded) return;
    const bool panelOpen = UIManager::instance && UIManager::instance->RevivePanel &&
                           UIManager::instance->RevivePanel->activeSelf();
    // An offer of 1000 stays 1000 when a price of 700 comes in and grows to 2500 when that price
    // does.
    MoneyNeededToRevive = std::max(MoneyNeededToRevive, MoneyNeeded);
    if (panelOpen) {
        WriteText(MoneyNeededToRevive);
        return;
    }
    for (DisableReviveButton* button : Disablers)
        if (button && button->ID == ID) button->gameObject().SetActive(true);
    // While a delay runs, a further check starts no second one; the running delay reads the amount
    // when it ends and so shows the grown offer.
    if (!OfferPending()) _delayedOpening = StartCoroutine(OpenAfterDelay());
}

void ReviveManager::RecheckBurningRegions() {
    auto* control = SubstationsControl::instance.get();
    if (!control) return;
    for (Substation* s : control->Substations) {
        if (!s || !s->OnFire || !s->regionVoltammeter || !s->regionVoltammeter->Voltammeter) continue;
        // Substations number their IDs from 1 and the revive buttons from 0, so substation 3 goes
        // with button 2.
        CheckIfReviveNeeded(s->regionVoltammeter->Voltammeter->RepairPrice(), s->ID - 1);
    }
}

void ReviveManager::WithdrawWaitingOffer() {
    if (!OfferPending()) return;
    StopCoroutine(_delayedOpening);
    _delayedOpening = 0;
    // With the amount at 0 a later press of a revive button opens nothing.
    MoneyNeededToRevive = 0;
    for (DisableReviveButton* button : Disablers)
        if (button) button->gameObject().SetActive(false);
}

zt::Routine ReviveManager::OpenAfterDelay() {
    co_await zt::WaitForSeconds{revivePanelDelay};
    co_await zt::NextFrame{};
    // The id is cleared first because OpenRevivePanel stops whatever routine it names, which here
    // would be the one making the call.
    _delayedOpening = 0;
    OpenRevivePanel(MoneyNeededToRevive);
}

void ReviveManager::WriteText(double amount) {
    if (NeededMoneyText) NeededMoneyText->text = "Get " + AbbrevationUtility::AbbreviateNumber(amount) + "!";
}

void ReviveManager::OpenRevivePanel(double MoneyNeeded) {
    // Opened early by the button, the panel must not be opened again when the delay ends.
    if (_delayedOpening) StopCoroutine(_delayedOpening);
    _delayedOpening = 0;
    MoneyNeededToRevive = MoneyNeeded;
    WriteText(MoneyNeeded);
    if (auto* ui = UIManager::instance.get()) ui->OpenUpRevivePanel(MoneyNeeded);
}

void ReviveManager::ReviveButton() {
    if (MoneyNeededToRevive <= 0) return;
    OpenRevivePanel(MoneyNeededToRevive);
}

void ReviveManager::CloseRevivePanel() {
    if (auto* ui = UIManager::instance.get(); ui && ui->RevivePanel) ui->RevivePanel->SetActive(false);
    const double payment = MoneyNeededToRevive;
    // The amount is cleared before the payment, so closing again pays nothing.
    MoneyNeededToRevive = 0;
    if (payment > 0)
        if (auto* bank = Bank::instance.get()) bank->RecieveIncome(payment);
}
