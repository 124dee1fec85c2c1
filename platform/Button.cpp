/*
 * Runs a click on an active, interactable button: the common sound, then its own handlers, then
 * the shared Clicked event.
 */
#include "platform/Button.h"

#include "platform/Audio.h"
#include "platform/Dispatch.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace zt {

void Button::ClickEvent::Invoke(const Component* button) const {
    auto copy = listeners;  // a handler may rebind the button
    for (auto& fn : copy) Dispatch::Guarded("a click handler", button, fn);
}

Button::State Button::state() const {
    // Disabled wins over pressed, so a button turned off while held down shows as disabled at
    // once.
    if (!_interactable) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

Text* Button::label() const { return gameObject().GetComponentInChildren<Text>(true); }

bool Button::Click() {
    if (!isActiveAndEnabled() || !_interactable) return false;
    if (clickSound) Audio::Play(SoundCue::ButtonClick);
    onClick.Invoke(this);
    Clicked.Raise(*this);
    return true;
}

}  // namespace zt
