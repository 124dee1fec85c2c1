#pragma once
#include "platform/Component.h"

namespace zt {
class Text;
}

// A substation's billboard in the world: it shows what the substation tells it its region consumes.
class UISubstationBillboard : public zt::Component {
public:
    zt::Text* UICurrentConsumption = nullptr;

    // The consumption, abbreviated.
    void ShowConsumption(double amount);
    // Red while thieves take from the region, white once the last one has gone.
    void ShowRobbed(bool robbed);
};
