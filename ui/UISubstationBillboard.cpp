#include "ui/UISubstationBillboard.h"

#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

void UISubstationBillboard::ShowConsumption(double amount) {
    if (UICurrentConsumption) UICurrentConsumption->text = AbbrevationUtility::AbbreviateNumber(amount);
}

void UISubstationBillboard::ShowRobbed(bool robbed) {
    if (UICurrentConsumption) UICurrentConsumption->color = robbed ? zt::Color{1, 0, 0, 1} : zt::Color{1, 1, 1, 1};
}
