/*
 * Remembers the last amount so that an equal one is not formatted again.
 */
#include "ui/UISubstationBillboard.h"

#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

void UISubstationBillboard::ShowConsumption(double amount) {
    if (!UICurrentConsumption || (_written && amount == _shown)) return;
    UICurrentConsumption->text = AbbrevationUtility::AbbreviateNumber(amount);
    _shown = amount;
    _written = true;
}

void UISubstationBillboard::Refresh() {
    // Before the first amount there is nothing to repeat, and going on would show the initial 0.
    if (!_written) return;
    _written = false;
    ShowConsumption(_shown);
}

void UISubstationBillboard::ShowRobbed(bool robbed) {
    if (UICurrentConsumption) UICurrentConsumption->color = robbed ? zt::Color{1, 0, 0, 1} : zt::Color{1, 1, 1, 1};
}
