#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Text;
}

// The pop-up of a payout: "+" and the abbreviated amount, rising from its building and fading out.
class UIPayoutPopUp : public zt::Component {
public:
    static constexpr float Seconds = 3;  // how long a payout stays on view
    float RiseUnits = 120;               // how far it rises meanwhile, in canvas units
    zt::Text* Label = nullptr;           // the text on this object when not set

    void Show(double amount);
    // 0 right after a payout, 1 when it has gone.
    float Age() const { return _age / Seconds; }

    void Awake() override;
    void Update() override;

private:
    void Place();
    zt::Vec2 _restPosition{};
    float _age = Seconds;
    float _alpha = 1;
};
