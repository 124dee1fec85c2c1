#include "ui/UIShortfall.h"

#include <string>

#include "economy/Bank.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"

std::string UIShortfall::Line(const std::string& waitsFor, double missing) {
    if (!waitsFor.empty()) return waitsFor;
    if (missing > 0) return "Need " + AbbrevationUtility::AbbreviateNumber(missing) + " more";
    return "";
}

void UIShortfall::LateUpdate() {
    if (!PurchaseButton || !ShortfallText || !Price) return;
    if (PurchaseButton->interactable()) {
        ShortfallText->text.clear();
        return;
    }
    const double money = Bank::instance ? Bank::instance->CurrentTotal() : 0;
    ShortfallText->text = Line(WaitsFor ? WaitsFor() : std::string(), Price() - money);
}

void UIShortfall::OnDisable() {
    if (ShortfallText) ShortfallText->text.clear();
}
