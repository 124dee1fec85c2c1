/*
 * Each drawn frame, the button's state, the price and the bank's total become one line of text.
 * The last wait and missing sum are kept, so an unchanged line is not formatted again, and an
 * empty text is left behind once the button can be pressed.
 */
#include "ui/UIShortfall.h"

#include <cmath>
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

void UIShortfall::OnWillRender() {
    if (!PurchaseButton || !ShortfallText || !Price) return;
    if (PurchaseButton->interactable()) {
        ShortfallText->text.clear();
        _written = false;
        return;
    }
    const double money = Bank::instance ? Bank::instance->CurrentTotal() : 0;
    std::string waits = WaitsFor ? WaitsFor() : std::string();
    const double price = Price();
    double missing = price - money;
    // Gives the next whole number above the gap: at price 100, holding 100 asks for 1 and holding
    // 97.5 asks for 3.
    if (NeedsMoreThanPrice && price > 0 && missing >= 0) missing = std::floor(missing) + 1;
    if (_written && missing == _missing && waits == _waits) return;
    ShortfallText->text = Line(waits, missing);
    _waits = std::move(waits);
    _missing = missing;
    _written = true;
}

void UIShortfall::OnDisable() {
    if (ShortfallText) ShortfallText->text.clear();
    _written = false;
}
