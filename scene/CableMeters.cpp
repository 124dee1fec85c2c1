#include "hazards/RegionVoltammeter.h"
#include "hazards/Voltammeter.h"
#include "platform/GameObject.h"
#include "scene/Balance.h"
#include "scene/Builders.h"

// Six levels of capacity (scaled to the region's full load), upgrade and repair prices (scaled to the
// network's income once the region is full) per region.
CableMeters BuildCableMeters(const WorldParts& world) {
    CableMeters out{};
    for (int r = 0; r < Balance::Regions; ++r) {
        const RegionParts& region = world.regions[r];
        auto& v = region.region.AddComponent<Voltammeter>();
        v.ID = r + 1;
        v.maxUpgradeNum = Balance::VoltammeterTopLevel;
        const double full = Balance::RegionFullIncome[r];
        for (int level = 0; level <= Balance::VoltammeterTopLevel; ++level) {
            v.FullPowerPotentialUpgrades.push_back(Balance::RegionFullLoad(r) * Balance::CapacityFactor[level]);
            v.UpgradeCosts.push_back(full * Balance::UpgradeCostSeconds[level]);
            v.RepairCosts.push_back(full * Balance::UpgradeCostSeconds[level] * Balance::RepairCostShare);
        }
        v.FullPotentialRepairCost = full * Balance::TopLevelRepairSeconds;
        v.substation = &region.substation;
        v.MyRegion = &region.load;
        region.load.Voltammeter = &v;
        out[r] = &v;
    }
    return out;
}
