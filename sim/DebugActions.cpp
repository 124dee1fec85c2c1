#include "sim/DebugActions.h"

#include "economy/Bank.h"

bool DebugActions::SetMoney(double amount) {
    Bank* bank = Bank::instance.get();
    if (!bank) return false;
    double now = bank->CurrentTotal();
    // A deposit or a withdrawal of the difference, so the bank's events tell the buttons.
    if (amount >= now)
        bank->RecieveIncome(amount - now);
    else
        bank->TakeFromBank(now - amount);
    bank->SetCurrentTotal(amount);
    return true;
}
