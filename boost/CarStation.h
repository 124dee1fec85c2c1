#pragma once
#include "economy/IUpgradable.h"
#include "platform/Component.h"

namespace zt {
class Button;
class Image;
}

// The electric-car charging station of a region, bought and upgraded in the upgrade panel.
class CarStation : public zt::Component, public IUpgradable {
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

    bool Unlocked() const { return _unlocked; }

    // Buys the station when it is locked, otherwise its next level.
    void Upgrade() override;
    void UpdateUpgradePanel() override;
    void OnUnlock();

private:
    bool _unlocked = false;
};
