#include "sim/DebugActions.h"

#include "economy/Bank.h"
#include "economy/Substation.h"
#include "hazards/Voltammeter.h"
#include "platform/Audio.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIUpgrade.h"

bool DebugActions::SetMoney(double amount) {
    Bank* bank = Bank::instance.get();
    if (!bank) return false;
    double now = bank->CurrentTotal();
    const zt::Audio::Hush quiet;  // a debug change of money is no purchase to be heard
    // A deposit or a withdrawal of the difference, so the bank's events tell the buttons.
    if (amount >= now)
        bank->RecieveIncome(amount - now);
    else
        bank->TakeFromBank(now - amount);
    bank->SetCurrentTotal(amount);
    return true;
}

bool DebugActions::SkipTutorials() {
    TutorialFlow* flow = TutorialFlow::instance.get();
    return flow && flow->PassFirstGame();
}

bool DebugActions::SetFire(int region) {
    UIUpgrade* panel = UIUpgrade::instance.get();
    if (!panel || region < 1 || region > static_cast<int>(panel->Voltammeters.size())) return false;
    Voltammeter* cables = panel->Voltammeters[region - 1];
    if (!cables || !cables->substation || !cables->substation->Unlocked()) return false;
    cables->SetCablesOnFire();
    return true;
}
