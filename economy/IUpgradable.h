#pragma once

// Something the player can upgrade from the upgrade panel: the power plant, the car stations, the train.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual void Upgrade() = 0;
    virtual void UpdateUpgradePanel() = 0;
};
