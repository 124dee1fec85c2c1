#pragma once
#include "platform/Component.h"

namespace zt {
class Text;
}

// The HUD's income line under the money: what the network pays every second.
class UIIncomePerSecond : public zt::Component {
public:
    zt::Text* IncomeText = nullptr;

    void Update() override;

private:
    double _shown = -1;
};
