/*
 * Shows one of three statuses by swapping lamp sprites and switching glow images.
 * SetPlayerColorStatus and Relight both lead to Apply, which darkens everything before it lights
 * one lamp. For yellow and red it also starts Blink, which swaps the lamp's sprite on a timer,
 * while OnWillRender copies the shared _blinkLit flag to the glow.
 */
#include "ui/UIHUDLamps.h"

#include "platform/Image.h"
#include "platform/SingleInstance.h"

namespace {
void Look(zt::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}
void Glow(zt::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}
}  // namespace

void UIHUDLamps::Awake() { zt::BecomeSingleInstance(instance, this); }

// The scene's look of the lamps is not trusted: the stored status is lit from the first frame.
void UIHUDLamps::Start() { Relight(); }

void UIHUDLamps::SetPlayerColorStatus(ColorStatus value) {
    // Runs before the value is stored: ChangeStatus compares with the stored status and would
    // otherwise see no change and leave the lamps as they were.
    ChangeStatus(value);
    playerColorStatus = value;
}

void UIHUDLamps::ChangeStatus(ColorStatus status) {
    if (status == playerColorStatus) return;
    Apply(status);
}

void UIHUDLamps::Relight() { Apply(playerColorStatus); }

void UIHUDLamps::Apply(ColorStatus status) {
    for (zt::Image* glow : {_greenEffect, _yellowEffect, _redEffect}) Glow(glow, false);
    Look(_greenLamp, _greenLampOFF);
    Look(_yellowLamp, _yellowLampOFF);
    Look(_redLamp, _redLampOFF);
    // Ends the previous Blink; otherwise two of them would swap sprites, each to its own timing.
    StopAllCoroutines();
    // With no active effect OnWillRender leaves the glows alone, so green stays steady.
    ActiveEffect = ActiveImage = nullptr;
    switch (status) {
        case ColorStatus::Green:
            Glow(_greenEffect, true);
            Look(_greenLamp, _greenLampON);
            break;
        case ColorStatus::Yellow:
        case ColorStatus::Red: {
            const bool red = status == ColorStatus::Red;
            ActiveEffect = red ? _redEffect : _yellowEffect;
            ActiveImage = red ? _redLamp : _yellowLamp;
            ActiveOnSprite = red ? _redLampON : _yellowLampON;
            ActiveOffSprite = red ? _redLampOFF : _yellowLampOFF;
            Glow(ActiveEffect, true);
            Look(ActiveImage, ActiveOnSprite);
            _blinkLit = true;
            if (gameObject().activeInHierarchy()) StartCoroutine(Blink());
            break;
        }
    }
}

// Lit for onBlinkDuration, unlit for offBlinkDuration, over and over until the status changes.
zt::Routine UIHUDLamps::Blink() {
    for (;;) {
        // At the default durations a cycle takes 0.8 s: lit until 0.5, dark until 0.8.
        co_await zt::WaitForSeconds{onBlinkDuration};
        _blinkLit = false;
        if (ActiveEffect) Look(ActiveImage, ActiveOffSprite);
        co_await zt::WaitForSeconds{offBlinkDuration};
        _blinkLit = true;
        if (ActiveEffect) Look(ActiveImage, ActiveOnSprite);
    }
}

void UIHUDLamps::OnWillRender() {
    if (ActiveEffect) Glow(ActiveEffect, _blinkLit);
}

bool UIHUDLamps::Lit(ColorStatus colour) const {
    // Judged by the sprite on show, so a blinking lamp counts as unlit during its dark phase.
    const zt::Image* lamp = colour == ColorStatus::Green ? _greenLamp : colour == ColorStatus::Yellow ? _yellowLamp : _redLamp;
    const std::string& on = colour == ColorStatus::Green ? _greenLampON : colour == ColorStatus::Yellow ? _yellowLampON : _redLampON;
    return lamp && lamp->sprite == on;
}
