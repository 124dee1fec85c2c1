#pragma once
#include "platform/Component.h"

namespace zt {
class Text;
}

// A substation's billboard in the world: it shows what the substation tells it its region consumes.
class UISubstationBillboard : public zt::Component {
public:
    zt::Text* UICurrentConsumption = nullptr;

    // The consumption, abbreviated; written only when it changes.
    void ShowConsumption(double amount);
    // Writes the consumption shown again (the notation has changed).
    void Refresh();
    // Red while thieves take from the region, white once the last one has gone.
    void ShowRobbed(bool robbed);

private:
    bool _written = false;
    double _shown = 0;
};
