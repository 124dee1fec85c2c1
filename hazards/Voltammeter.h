#pragma once
#include <vector>

#include "platform/Component.h"

class RegionVoltammeter;
class Substation;

// The cable capacity of a region: its levels, the price of each upgrade and of a repair bought with it,
// and the repair-only button once the last level is reached.
class Voltammeter : public zt::Component {
public:
    int ID = 0;  // the region number, 1 to 4
    int maxUpgradeNum = 0;
    int UpgradeNum = -1;  // -1 until the region is bought
    bool Unlocked = false;
    bool FullPotential = false;
    double FullPotentialRepairCost = 0;
    double FullPowerPotential = 0;
    std::vector<double> FullPowerPotentialUpgrades;
    std::vector<double> UpgradeCosts;
    std::vector<double> RepairCosts;
    Substation* substation = nullptr;
    RegionVoltammeter* MyRegion = nullptr;

    // Level 0 once the region is bought; nothing when already unlocked.
    void Unlock();
    // The next capacity level (with the repair price when `alsoRepair`), or the repair at the last level.
    void Upgrade(bool alsoRepair);
    // Strictly more money than the upgrade and the repair of the present level together.
    bool HasEnoughMoney() const;
    // Whether the present level has an upgrade price (and a repair price when `withRepair`): the two
    // tables are filled by the scene and need not be as long as each other.
    bool HasPricesAtLevel(bool withRepair) const;
    void UpdateUpgradePanel();
    // The region's cables catch fire; at the last level the repair button becomes usable.
    void SetCablesOnFire();
};
