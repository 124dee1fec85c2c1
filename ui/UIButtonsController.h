#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Button;
}
class CarStation;
class UISecurityNames;
class Voltammeter;

// Keeps every purchase button in step with the money: usable when the player can pay, disabled when not.
class UIButtonsController : public zt::Component {
public:
    // Every security entry of the scene and, at the same index, its buy button.
    std::vector<UISecurityNames*> SecurityUpgrades;
    std::vector<zt::Button*> SecurityButtons;
    static inline zt::Handle<UIButtonsController> instance;

    void ConstraintIntractability();
    // Each entry's button opens at that entry's own price.
    void FixSecurityButtons();
    void FixCarStationsButtons(CarStation* carStation);
    void FixProductionButtons();
    void FixTrainButtons();
    void FixVoltammeter01Buttons(Voltammeter* voltammeter);
    void FixVoltammeter02Buttons(Voltammeter* voltammeter);
    void FixVoltammeter03Buttons(Voltammeter* voltammeter);
    void FixVoltammeter04Buttons(Voltammeter* voltammeter);
    // The lock of a region that is offered (the region before it is full) and not yet bought.
    void FixRegionUnlockButtons();
    void SubscribeOfflineMode();
    void SubscribeTimeTravel();
    void FixOfflineModeEarningsButton();
    void FixTimeTravelButton();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A cable button opens at its price, as its purchase buys at it, in every region.
    void FixVoltammeterButtons(Voltammeter* voltammeter, int region);
    void Subscribe(void (UIButtonsController::*rule)());
    void Unsubscribe(void (UIButtonsController::*rule)());
};
