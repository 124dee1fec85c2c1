#pragma once
#include "boost/ChargedBuilding.h"

namespace zt {
class GameObject;
}
class RegionVoltammeter;
class Substation;
class UISelectionLamp;

// The electric-car charging station of a region: bought once its region is bought, then upgraded; it
// charges a car in a repeating cycle, faster under boost while its region is active, and pays its income
// at every full charge.
class CarStation : public ChargedBuilding {
public:
    RegionVoltammeter* regionVoltammeter = nullptr;  // found at creation among the parents
    Substation* substation = nullptr;                // likewise; a fire there stops the charge
    int ID = 0;                                      // 0 to 3, the region index
    zt::GameObject* CarStationCanvas = nullptr;      // its display on the map, shown once bought
    UISelectionLamp* Lamp = nullptr;
    float IncomeMultiplier = 1;  // the income factor from level 2 on

    // Only once its region is bought.
    bool CanBeBought() const override;
    void OnUnlock() override;
    void UpdateUpgradePanel() override;
    // A completed charge: the pop-up shows the income, the bar empties, the income is paid and the next
    // charge starts at once.
    void PayUp() override;
    void SubscribeToElectricCircuit() { SetSubscribedToElectricCircuit(true); }

    void Awake() override;

protected:
    double IncomeAt(int level) const override { return BaseIncome * level * IncomeMultiplier; }
    bool ChargeStopped() const override;
};
