/*
 * Keeps the balance and sends each change through SetCurrentTotal, so the HUD already has the new
 * amount when the income or loss event is raised.
 */
#include "economy/Bank.h"

#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "ui/UIManager.h"

void Bank::Awake() {
    // The events are static and outlive a scene, so old subscribers are dropped here; new ones
    // must subscribe after this.
    OnRecieveIncome.Clear();
    OnLoseIncome.Clear();
    zt::BecomeSingleInstance(instance, this);
}

void Bank::SetCurrentTotal(double value) {
    _currentTotal = value;
    if (auto* ui = UIManager::instance.get()) ui->ShowMoney(value);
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
