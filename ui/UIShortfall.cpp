#include "ui/UIShortfall.h"

#include <string>

#include "economy/Bank.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

void UIShortfall::LateUpdate() {
    if (!PurchaseButton || !ShortfallText || !Price) return;
    const double money = Bank::instance ? Bank::instance->CurrentTotal() : 0;
    const double missing = Price() - money;
    std::string line;
    if (!PurchaseButton->interactable() && missing > 0) {
        line = "Need ";
        line += AbbrevationUtility::AbbreviateNumber(missing);
        line += " more";
    }
    ShortfallText->text = line;
}

void UIShortfall::OnDisable() {
    if (ShortfallText) ShortfallText->text.clear();
}
