#include "hazards/ReviveManager.h"

#include "economy/Bank.h"
#include "hazards/DisableReviveButton.h"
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

void ReviveManager::OpenRevivePanel(double MoneyNeeded) {
    MoneyNeededToRevive = MoneyNeeded;
    if (NeededMoneyText) NeededMoneyText->text = "Get " + AbbrevationUtility::AbbreviateNumber(MoneyNeeded) + "!";
    if (auto* ui = UIManager::instance.get()) ui->OpenUpRevivePanel(MoneyNeeded);
}

void ReviveManager::CloseRevivePanel() {
    if (auto* ui = UIManager::instance.get(); ui && ui->RevivePanel) ui->RevivePanel->SetActive(false);
    if (auto* bank = Bank::instance.get()) bank->RecieveIncome(MoneyNeededToRevive);
    MoneyNeededToRevive = 0;
}
