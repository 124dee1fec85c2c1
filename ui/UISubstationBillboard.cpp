#include "ui/UISubstationBillboard.h"

#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

void UISubstationBillboard::ShowConsumption(double amount) {
    if (UICurrentConsumption) UICurrentConsumption->text = AbbrevationUtility::AbbreviateNumber(amount);
}
