#pragma once
#include "boost/ChargedBuilding.h"
#include "economy/IUpgradable.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace zt {
class Button;
class Image;
}
class TrainStation;

// The electric train that links the bought regions; it is bought and upgraded in the upgrade panel.
class Train : public zt::Component, public IUpgradable, public ChargedBuilding {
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
    // One charge takes BaseElectricityForCharge / BaseExtraPerSecForCharge seconds without boost; the
    // offline credit counts 120.
    float BaseElectricityForCharge = 120;
    float BaseExtraPerSecForCharge = 1;
    TrainStation* FirstTrainStation = nullptr;  // where the train stands when it is bought
    TrainStation* CurrentStation = nullptr;     // where it stands now; a fire in its region stops the charge

    bool Unlocked() const { return _unlocked; }

    // Buys the train when it is locked, otherwise its next level.
    void Upgrade() override;
    void UpdateUpgradePanel() override;
    void OnUnlock();
    // The charge at the unboosted speed, from the bar's present fill; it replaces a running charge.
    void AutoFill();
    // A completed charge: the income is paid, the bar empties and the next charge starts. The journey
    // to the next station comes with the train line.
    void PayUp() override;

    void Awake() override;

private:
    bool ChargeStopped() const override;

    bool _unlocked = false;
    float _fillerPerSec = 0;
    zt::RoutineId _charge = 0;
};
