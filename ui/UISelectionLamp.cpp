#include "ui/UISelectionLamp.h"

#include "boost/PowerBoostManager.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

void UISelectionLamp::Awake() {
    if (!LampRenderer)
        if (auto* lamp = gameObject().FindDescendant("Lamp")) LampRenderer = lamp->GetComponent<zt::SpriteRenderer>();
    if (!Effects) Effects = gameObject().FindDescendant("Effects");
    if (Effects) Effects->SetActive(false);
}

// Hiding stops a running flash; the lamp is left unlit and free to flash again.
void UISelectionLamp::OnDisable() {
    _blinking = false;
    Light(false);
}

void UISelectionLamp::OnDestroy() { PowerBoostManager::HavingExtraPower.Remove(this, &UISelectionLamp::Blink); }

void UISelectionLamp::GetInCircuit() {
    if (_inCircuit) return;
    _inCircuit = true;
    PowerBoostManager::HavingExtraPower.Add(this, &UISelectionLamp::Blink);
}

void UISelectionLamp::Blink() {
    if (_blinking || !canBlink) return;
    StartCoroutine(BlinkSequence());
}

void UISelectionLamp::FixTrainCable(bool add) { canBlink = add; }

void UISelectionLamp::RestraintEffect(bool on) {
    if (Effects) Effects->SetActive(on);
}

void UISelectionLamp::Light(bool on) {
    On = on;
    if (LampRenderer) LampRenderer->sprite = on ? SelectedLamp : OffLamp;
    RestraintEffect(on);
}

zt::Routine UISelectionLamp::BlinkSequence() {
    _blinking = true;
    Light(true);
    co_await zt::WaitForSeconds{0.4f};
    Light(false);
    co_await zt::WaitForSeconds{0.2f};
    Light(true);
    co_await zt::WaitForSeconds{0.2f};
    Light(false);
    _blinking = false;
}
