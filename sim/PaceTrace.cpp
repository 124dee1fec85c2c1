/*
 * Appends one sample per call to the run's trace, read from the bank, the plant and the regions'
 * control, with 0 standing in for an absent one.
 */
#include "sim/PaceTrace.h"

#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/SubstationsControl.h"

void PaceTrace::Observe(double gameSeconds) {
    Bank* bank = Bank::instance.get();
    auto* plant = ElectricityManagement::instance.get();
    auto* control = SubstationsControl::instance.get();
    samples.push_back({gameSeconds, bank ? bank->CurrentTotal() : 0, control ? control->TotalIncome : 0,
                       plant ? plant->CurrentUpgradeLevel : 0, Milestones::BuildingsIncomePerSecond()});
}
