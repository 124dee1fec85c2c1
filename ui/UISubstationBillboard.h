#pragma once
#include "platform/Component.h"

namespace zt {
class Text;
}

// A substation's billboard in the world; the substation writes its region's consumption into it.
class UISubstationBillboard : public zt::Component {
public:
    zt::Text* UICurrentConsumption = nullptr;
};
