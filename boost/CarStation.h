#pragma once
#include "boost/ChargedBuilding.h"
#include "economy/IUpgradable.h"
#include "platform/Component.h"

namespace zt {
class Button;
class Image;
}
class Substation;

// The electric-car charging station of a region, bought and upgraded in the upgrade panel.
class CarStation : public zt::Component, public IUpgradable, public ChargedBuilding {
public:
    int ID = 0;  // 0 to 3, the region index
    zt::Button* UpgradeBtn = nullptr;
    zt::Button* UpgradeBtn_Notif = nullptr;
    zt::Image* ChargeImage = nullptr;  // the charge of the present cycle, 0 to 1
    double BaseIncome = 0;
    double BaseCost = 0;
    float CostGrowthRate = 1;
    float IncomeMultiplier = 1;
    double UnlockCost = 0;
    int CurrentUpgradeLevel = 0;  // 0 until bought
    double NextUpgradeCost = 0;
    double CurrentIncome = 0;
    // One charge takes BaseElectricityForCharge / BaseExtraPerSecForCharge seconds without boost; the
    // offline credit counts 30.
    float BaseElectricityForCharge = 30;
    float BaseExtraPerSecForCharge = 1;
    Substation* substation = nullptr;  // its region; a fire stops the charge

    bool Unlocked() const { return _unlocked; }

    // Buys the station when it is locked, otherwise its next level.
    void Upgrade() override;
    void UpdateUpgradePanel() override;
    void OnUnlock();
    // The charge at the unboosted speed, from the bar's present fill; it replaces a running charge.
    void AutoFill();
    // A completed charge: the bar empties, the income is paid and the next charge starts.
    void PayUp() override;
    float ChargeFillTime() const { return _chargeFillTime; }
    void SetChargeFillTime(float seconds);

    void Awake() override;

private:
    bool ChargeStopped() const override;

    bool _unlocked = false;
    float _chargeFillTime = 0;
    float _fillerPerSec = 0;
    zt::RoutineId _charge = 0;
};
