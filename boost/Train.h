#pragma once
#include "economy/IUpgradable.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace zt {
class Button;
class Image;
}

// The electric train that links the bought regions; it is bought and upgraded in the upgrade panel.
class Train : public zt::Component, public IUpgradable {
public:
    static inline zt::Handle<Train> instance;
    static inline zt::Event OnTrainUnlocked;

    zt::Button* UpgradeBtn = nullptr;
    zt::Button* UpgradeBtn_Notif = nullptr;
    zt::Image* ChargeImage = nullptr;  // the charge of the present stop, 0 to 1
    int CurrentUpgradeLevel = 0;  // 0 until bought
    double CurrentIncome = 0;
    double NextUpgradeCost = 0;
    double BaseIncome = 0;
    double BaseCost = 0;
    float CostGrowthRate = 1;
    float incomeMultiplier = 1;
    double UnlockCost = 0;

    bool Unlocked() const { return _unlocked; }

    // Buys the train when it is locked, otherwise its next level.
    void Upgrade() override;
    void UpdateUpgradePanel() override;
    void OnUnlock();

    void Awake() override;

private:
    bool _unlocked = false;
};
