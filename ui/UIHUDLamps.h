#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "ui/ColorStatus.h"

namespace zt {
class Image;
}

// The HUD's traffic light: three lamps of which exactly one is lit. Green glows steadily; yellow and red
// blink. The notification pool sets the status every frame; only a change restarts the rhythm. The
// blinking lamp's glow follows it when a frame is drawn: switched every blink, it would change which
// components run as often, in a headless run too, where nothing is seen.
class UIHUDLamps : public zt::Component {
public:
    static inline zt::Handle<UIHUDLamps> instance;

    zt::Image* _greenEffect = nullptr;
    zt::Image* _yellowEffect = nullptr;
    zt::Image* _redEffect = nullptr;
    zt::Image* _greenLamp = nullptr;
    zt::Image* _yellowLamp = nullptr;
    zt::Image* _redLamp = nullptr;
    std::string _greenLampON, _yellowLampON, _redLampON;
    std::string _greenLampOFF, _yellowLampOFF, _redLampOFF;
    zt::Image* ActiveEffect = nullptr;
    zt::Image* ActiveImage = nullptr;
    std::string ActiveOffSprite, ActiveOnSprite;
    float offBlinkDuration = 0.3f;
    float onBlinkDuration = 0.5f;

    ColorStatus PlayerColorStatus() const { return playerColorStatus; }
    void SetPlayerColorStatus(ColorStatus value);
    void ChangeStatus(ColorStatus status);
    // Lights the lamps for the stored status whatever they show now: at start and after a restore.
    void Relight();
    // Whether the lamp of that colour is lit at this moment.
    bool Lit(ColorStatus colour) const;

    void Awake() override;
    void Start() override;
    void OnWillRender() override;

private:
    void Apply(ColorStatus status);
    zt::Routine Blink();
    ColorStatus playerColorStatus = ColorStatus::Green;
    bool _blinkLit = true;  // the blinking lamp is lit at this moment of its rhythm
};
