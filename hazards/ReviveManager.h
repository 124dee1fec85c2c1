#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Text;
}
class DisableReviveButton;

// Gives a stuck player (no income, too little money for the repair) the money a repair needs.
class ReviveManager : public zt::Component {
public:
    static inline zt::Handle<ReviveManager> instance;

    double MoneyNeededToRevive = 0;  // 0 when nothing is on offer
    // Every revive button of the scene, hidden ones included.
    std::vector<DisableReviveButton*> Disablers;
    zt::Text* NeededMoneyText = nullptr;

    // Shows the offer of `MoneyNeeded` on the revive panel.
    void OpenRevivePanel(double MoneyNeeded);
    // The panel's button: the offer is paid into the bank, once.
    void CloseRevivePanel();

    void Awake() override;
};
