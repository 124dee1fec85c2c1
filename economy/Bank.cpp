#include "economy/Bank.h"

#include "platform/Scene.h"

void Bank::Awake() {
    OnRecieveIncome.Clear();
    OnLoseIncome.Clear();
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void Bank::SetCurrentTotal(double value) { _currentTotal = value; }

void Bank::RecieveIncome(double payment) {
    SetCurrentTotal(CurrentTotal() + payment);
    OnRecieveIncome.Raise();
}

void Bank::TakeFromBank(double payment) {
    SetCurrentTotal(CurrentTotal() - payment);
    OnLoseIncome.Raise();
}
