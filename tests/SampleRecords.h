#pragma once
#include "core/Data.h"

// A late game with every field away from its default: plant level 100, all regions bought, security
// bought for some buildings, one region burning.
inline Data LateGameRecord() {
    return Data{
        .TotalSavedMoney = 98765432109.5,
        .UpgradeLevelPowerPlant = 100,
        .UpgradeLevelCarStation01 = 12,
        .UpgradeLevelCarStation02 = 9,
        .UpgradeLevelCarStation03 = 5,
        .UpgradeLevelCarStation04 = 1,
        .UpgradeLevelTrain = 7,
        .UpgradeLevelVoltammeter01 = 6,
        .UpgradeLevelVoltammeter02 = 4,
        .UpgradeLevelVoltammeter03 = 2,
        .UpgradeLevelVoltammeter04 = 0,
        .FillAmountCarStation01 = 0.6f,
        .FillAmountCarStation02 = 0.125f,
        .FillAmountCarStation03 = 1.0f,
        .FillAmountCarStation04 = 0.333f,
        .FillAmountTrain = 0.9f,
        .SecurityUpgrades = {true, true, false, true, false, false, true, true, false, true, true, false},
        .CurrentActiveRegion = 3,
        .InteractiveR2Switch = true,
        .InteractiveR3Switch = true,
        .InteractiveR4Switch = true,
        .RevivePanelsOpenMoney = 1500.25,
        .CanUpgrade = true,
        .OfflineModeEarningsUpgradeNumber = 4,
        .TimeTravelUpgradeNumber = 3,
        .OnFireRegion01 = false,
        .OnFireRegion02 = true,
        .OnFireRegion03 = false,
        .OnFireRegion04 = true,
    };
}

// A game of region 1 only: a few power plant levels, its voltammeter unlocked, nothing else bought.
inline Data RegionOneGame() {
    Data d;
    d.TotalSavedMoney = 1000;
    d.UpgradeLevelPowerPlant = 5;
    d.UpgradeLevelVoltammeter01 = 0;
    d.UpgradeLevelVoltammeter02 = d.UpgradeLevelVoltammeter03 = d.UpgradeLevelVoltammeter04 = -1;
    d.CanUpgrade = true;
    return d;
}
