#pragma once
#include <limits>

#include "platform/Component.h"

namespace zt {
class Text;
}

// The HUD's income line under the money: what the network pays every second. A look, written for each
// drawn frame, and as the line is hidden, so that it keeps saying what it said last while shown.
class UIIncomePerSecond : public zt::Component {
public:
    zt::Text* IncomeText = nullptr;

    void OnWillRender() override;
    void OnDisable() override;
    // Writes the line again for the next drawn frame (the notation has changed).
    void Refresh() { _shown = std::numeric_limits<double>::quiet_NaN(); }

private:
    void Write();

    double _shown = std::numeric_limits<double>::quiet_NaN();  // nothing written yet
};
