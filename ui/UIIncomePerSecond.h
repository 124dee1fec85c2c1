#pragma once
#include <limits>

#include "platform/Component.h"

namespace zt {
class Text;
}

// The HUD's income line under the money: what the network pays every second.
class UIIncomePerSecond : public zt::Component {
public:
    zt::Text* IncomeText = nullptr;

    void Update() override;
    // Writes the line again at the next frame (the notation has changed).
    void Refresh() { _shown = std::numeric_limits<double>::quiet_NaN(); }

private:
    double _shown = std::numeric_limits<double>::quiet_NaN();  // nothing written yet
};
