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
    std::vector<zt::Button*> SecurityButtons;
    std::vector<UISecurityNames*> SecurityUpgrades;
    static inline zt::Handle<UIButtonsController> instance;

    // The money from which every security entry can be bought.
    static constexpr double SecurityButtonsMoney = 10000;

    void ConstraintIntractability();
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
    // Region 1's buttons open at the price itself; those of regions 2 to 4 need strictly more.
    void FixVoltammeterButtons(Voltammeter* voltammeter, int region, bool strictlyMore);
    void Subscribe(void (UIButtonsController::*rule)());
    void Unsubscribe(void (UIButtonsController::*rule)());
};
