#include "economy/Bank.h"

#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIManager.h"

void Bank::Awake() {
    OnRecieveIncome.Clear();
    OnLoseIncome.Clear();
    zt::BecomeSingleInstance(instance, this);
}

void Bank::SetCurrentTotal(double value) {
    _currentTotal = value;
    if (value == _shownTotal) return;
    if (auto* ui = UIManager::instance.get(); ui && ui->UICurrentTotal) {
        ui->UICurrentTotal->text = AbbrevationUtility::AbbreviateNumber(value);
        _shownTotal = value;
    }
}

void Bank::RecieveIncome(double payment) {
    SetCurrentTotal(CurrentTotal() + payment);
    OnRecieveIncome.Raise();
}

void Bank::TakeFromBank(double payment) {
    zt::Audio::Play(zt::SoundCue::Purchase);
    SetCurrentTotal(CurrentTotal() - payment);
    OnLoseIncome.Raise();
}
