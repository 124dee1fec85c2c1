#pragma once
#include "boost/IBoostable.h"
#include "economy/IUpgradable.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace zt {
class BoxCollider;
class Button;
class Image;
}  // namespace zt
class UIPayoutPopUp;

// A boostable building that is bought once, upgraded level by level, and charges a bar that pays its
// income when full: the car stations and the train. What they share lives here: the purchase, the
// charge speed under boost and the charge cycle.
class ChargedBuilding : public zt::Component, public IUpgradable, public IBoostable {
public:
    zt::Image* ChargeImage = nullptr;  // the charge of the present cycle, 0 to 1
    zt::Button* UpgradeBtn = nullptr;
    zt::Button* UpgradeBtn_Notif = nullptr;
    UIPayoutPopUp* PopUpMoney = nullptr;  // shows each payout
    zt::BoxCollider* TapCollider = nullptr;  // its tap area, usable once bought
    // One charge takes BaseElectricityForCharge / BaseExtraPerSecForCharge seconds without boost; the
    // rate is also what the building adds to the network's extra production once bought.
    float BaseElectricityForCharge = 30;
    float BaseExtraPerSecForCharge = 1;
    double BaseIncome = 0;  // income per charge at level 1
    float BaseCost = 0;
    float CostGrowthRate = 1;
    float UnlockCost = 0;
    int CurrentUpgradeLevel = 0;  // 0 until bought
    double NextUpgradeCost = 0;
    double CurrentIncome = 0;     // paid per completed charge

    bool Unlocked() const { return _unlocked; }
    // The price of the next purchase: the unlock, then the next level.
    double NextPrice() const { return _unlocked ? NextUpgradeCost : UnlockCost; }
    // Whether the building may be bought now, money aside.
    virtual bool CanBeBought() const { return true; }

    // Buys the building when it is locked (OnUnlock), otherwise its next level. Too little money, or a
    // building that may not be bought yet, changes nothing.
    void Upgrade() override;
    virtual void OnUnlock() = 0;

    // The charge at the unboosted speed, from the bar's present fill; it replaces a running charge.
    void AutoFill();
    // A completed charge.
    virtual void PayUp() = 0;
    // IBoostable: the charge speed follows the present boost.
    void Boost() override;
    void Hinder() override;
    bool SubscribedToElectricCircuit() const override { return _subscribed; }
    void SetSubscribedToElectricCircuit(bool value) override { _subscribed = value; }

    float ChargeFillTime() const { return _chargeFillTime; }
    void SetChargeFillTime(float seconds);
    float FillerPerSec() const { return _fillerPerSec; }
    // The bar's fill, 0 when there is no bar.
    float Fill() const;
    void SetFill(float fill);

    // The price of level `level`: BaseCost x CostGrowthRate^level, in single precision.
    double CostAt(int level) const;

protected:
    // The income at level `level` (from 2 on for a car station, from 1 on for the train).
    virtual double IncomeAt(int level) const = 0;
    // The purchase's common steps: the price is taken, the level is 1, both buttons become upgrade buttons.
    void BecomeUnlocked();
    // While this holds (its region burns) a charge ends without paying.
    virtual bool ChargeStopped() const = 0;
    // Called when a charge ends with a full bar.
    virtual void ChargeFull() { PayUp(); }
    void StopCharge();
    bool Charging() const;

private:
    // One charge: the bar fills by _fillerPerSec of its length each second of game time until it is full.
    // A bar found full counts as a completed charge (a restore can leave one exactly full, and it would
    // otherwise never charge again).
    zt::Routine Charge();

    bool _unlocked = false;
    bool _subscribed = false;
    float _chargeFillTime = 0;
    float _fillerPerSec = 0;
    zt::RoutineId _charge = 0;
};
