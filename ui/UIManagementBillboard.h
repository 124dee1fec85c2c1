#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Text;
}

// The power plant's billboard in the world: its production and its upgrade level.
class UIManagementBillboard : public zt::Component {
public:
    static inline zt::Handle<UIManagementBillboard> instance;

    zt::Text* UIUpgradeNum = nullptr;
    zt::Text* UIUpgradeNum_Notif = nullptr;
    zt::Text* ProductionTMP = nullptr;

    void UpgradeProductionText();

    void Awake() override;
};
