#pragma once
#include <functional>

#include "platform/Component.h"

namespace zt {
class Button;
class Text;
}  // namespace zt

// Beside a purchase the money does not pay yet: how much is still missing. It sits on the purchase's
// button, so it speaks only while the button is shown.
class UIShortfall : public zt::Component {
public:
    zt::Button* PurchaseButton = nullptr;
    zt::Text* ShortfallText = nullptr;
    std::function<double()> Price;

    void LateUpdate() override;
    // A hidden purchase says nothing.
    void OnDisable() override;
};
