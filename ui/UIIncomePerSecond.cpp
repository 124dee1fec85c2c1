/*
 * Formats the control's total income into the text, and skips the work while the figure is
 * unchanged.
 */
#include "ui/UIIncomePerSecond.h"

#include <string>

#include "economy/SubstationsControl.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

void UIIncomePerSecond::OnWillRender() { Write(); }

void UIIncomePerSecond::OnDisable() { Write(); }

void UIIncomePerSecond::Write() {
    auto* control = SubstationsControl::instance.get();
    // NaN equals nothing, so the first write and the one after Refresh get past this comparison.
    if (!control || !IncomeText || control->TotalIncome == _shown) return;
    _shown = control->TotalIncome;
    std::string line = "+";
    line += AbbrevationUtility::AbbreviateNumber(_shown);
    line += " /s";
    IncomeText->text = line;
}
