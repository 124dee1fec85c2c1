#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace zt {
class Text;
}
class DisableReviveButton;

// Gives a stuck player the money a repair needs: when no region earns anything and the bank cannot pay
// a burning region's repair, the region's revive button shows and, fifteen seconds later, the revive
// panel opens with the repair's price; closing the panel pays it. Whether the player is stuck is asked
// when a region catches fire, after every withdrawal while a region burns, and after a restore.
class ReviveManager : public zt::Component {
public:
    static inline zt::Handle<ReviveManager> instance;

    double MoneyNeededToRevive = 0;  // 0 when nothing is on offer
    // Every revive button of the scene, hidden ones included.
    std::vector<DisableReviveButton*> Disablers;
    zt::Text* NeededMoneyText = nullptr;
    float revivePanelDelay = 15;

    // Offers `MoneyNeeded` (the repair price of region `ID`, 0 to 3) when the network earns nothing and
    // the bank holds less. An offer already made is not made twice: it grows to cover the larger price.
    void CheckIfReviveNeeded(double MoneyNeeded, int ID);
    // Asks again for every burning region, with its repair price.
    void RecheckBurningRegions();
    // The last burning region was repaired: an offer still waiting is called off (an open panel stays).
    void WithdrawWaitingOffer();
    // Shows the offer of `MoneyNeeded` on the revive panel.
    void OpenRevivePanel(double MoneyNeeded);
    // A region's revive button: the panel opens at once instead of after the delay.
    void ReviveButton();
    // The panel's button: the offer is paid into the bank, once.
    void CloseRevivePanel();
    // The offer waits for its delay to end.
    bool OfferPending() const { return _delayedOpening != 0; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    zt::Routine OpenAfterDelay();
    void WriteText(double amount);

    zt::RoutineId _delayedOpening = 0;
};
