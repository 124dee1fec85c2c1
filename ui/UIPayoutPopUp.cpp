/*
 * Shows a payout as a text that rises and fades, then hides its own object. Show restarts the age
 * and activates the object; Update advances the age, and Place works out height and opacity from
 * that age alone.
 */
#include "ui/UIPayoutPopUp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/AbbrevationUtility.h"

void UIPayoutPopUp::Awake() {
    if (!Label) Label = gameObject().GetComponent<zt::Text>();
    // The rest position and full opacity are kept here because Place overwrites both on the
    // object.
    if (auto* rt = gameObject().GetComponent<zt::RectTransform>()) _restPosition = rt->anchoredPosition;
    if (Label) _alpha = Label->color.a;
}

void UIPayoutPopUp::Show(double amount) {
    if (Label) {
        std::string text = "+";
        text += AbbrevationUtility::AbbreviateNumber(amount);
        Label->text = std::move(text);
    }
    _age = 0;
    gameObject().SetActive(true);
    // Placed at once, so that the last payout's faded end state is not drawn first.
    Place();
}

void UIPayoutPopUp::Update() {
    // _age starts at Seconds, so an object active before any Show stays still.
    if (_age >= Seconds) return;
    _age += zt::Time::deltaTime();
    if (_age >= Seconds) {
        _age = Seconds;
        gameObject().SetActive(false);
        return;
    }
    Place();
}

// Rises at an easing-out pace; holds its colour for the first half, then fades.
void UIPayoutPopUp::Place() {
    // At 1.5 s t is 0.5: with RiseUnits at 120 it has risen 90 units at full opacity. At 2.25 s it
    // is at 112.5 units and half opacity.
    const float t = std::clamp(_age / Seconds, 0.f, 1.f);
    if (auto* rt = gameObject().GetComponent<zt::RectTransform>())
        rt->anchoredPosition = {_restPosition.x, _restPosition.y + RiseUnits * (1 - (1 - t) * (1 - t))};
    if (Label) Label->color.a = _alpha * std::clamp(2 - 2 * t, 0.f, 1.f);
}
