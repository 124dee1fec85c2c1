/*
 * Turns a region's load into a dial reading, sets its cables on fire when the reading is too high,
 * and sells the upgrades and repairs that follow. A change of base or boost load goes through
 * CalculateTotalCurrent to LerpHandle, which sets the target share and tests for fire. Update and
 * OnWillRender then move the visible needle. UpgradeNum is the shared index into the capacity and
 * price tables, and FullPotential switches the dial from selling upgrades to selling repairs
 * alone.
 */
#include "hazards/Voltammeter.h"

#include <algorithm>
#include <cmath>

#include "boost/CarStation.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/ReviveManager.h"
#include "hazards/VoltammeterEffect.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIUpgrade.h"

void Voltammeter::Awake() {
    if (!voltammeterEffect) voltammeterEffect = gameObject().GetComponentInChildren<VoltammeterEffect>(true);
}

void Voltammeter::SetBaseWatt(float value) {
    _baseWatt = value;
    CalculateTotalCurrent();
}

void Voltammeter::SetTemporaryExtraWatt(double value) {
    _temporaryExtraWatt = value;
    CalculateTotalCurrent();
}

void Voltammeter::CalculateTotalCurrent() {
    TotalCurrentWattInVoltammeter = _temporaryExtraWatt + _baseWatt;
    // The total is kept up to date during a fire too, but the reading stays untouched until the
    // fire is over.
    if (!substation || !substation->OnFire) LerpHandle();
}

zt::Vec3 Voltammeter::NeedleRotation(float lerpValue) const {
    return zt::Mathf::Lerp(_zeroPowerHandleRotation, _fullPowerHandleRotation, std::clamp(lerpValue, 0.f, 1.f));
}

void Voltammeter::LerpHandle() {
    // A dial without base load, still locked or without capacity keeps its last reading; the
    // capacity test also prevents a division by zero.
    if (_baseWatt == 0 || !Unlocked || FullPowerPotential <= 0) return;
    if (substation && substation->OnFire) return;
    // A fresh reading ends the fall after a fire. This must come before the fire test, since
    // SetCablesOnFire starts that fall again.
    _fading = false;
    // A load of 1200 on a capacity of 1000 gives 1.2. The value is left unclamped for the fire
    // test, and the needle clamps it for itself.
    HandleLerpValue = static_cast<float>(TotalCurrentWattInVoltammeter / FullPowerPotential);
    _glowShare = HandleLerpValue;
    if (HandleLerpValue > FireShare) SetCablesOnFire();
}

void Voltammeter::OnEnable() { _clock.Start(zt::Time::time()); }

void Voltammeter::Update() {
    if (!_fading) return;
    HandleLerpValue = std::max(0.f, HandleLerpValue - zt::Time::deltaTime());
    // The fall runs at 1 per second, and the shown needle is pulled down with it even if
    // NeedleSpeed is slower.
    _shownLerp = std::min(_shownLerp, HandleLerpValue);
    if (HandleLerpValue <= 0) _fading = false;
}

void Voltammeter::OnWillRender() {
    // A negative share sets no colour.
    if (voltammeterEffect && _glowShare >= 0) voltammeterEffect->setColor(_glowShare);
    // The needle follows the load at its own pace, so a tap reads as a swing and not a jump.
    const float goal = std::clamp(HandleLerpValue, 0.f, 1.f);
    const float step = NeedleSpeed * _clock.Step(zt::Time::time());
    // With a step of 0.1 the needle goes from 0.5 towards 0.9 by way of 0.6; once the gap is no
    // larger than a step it lands on the goal, so it cannot swing past it.
    _shownLerp = std::abs(goal - _shownLerp) <= step ? goal : _shownLerp + (goal > _shownLerp ? step : -step);
    if (Handle) Handle->SetEulerAngles(NeedleRotation(_shownLerp));
}

void Voltammeter::Unlock() {
    if (Unlocked) return;
    Unlocked = true;
    // Unlocking counts as a level, so capacity and prices both move to the next entry; past the
    // end of the table the capacity stays as it was.
    ++UpgradeNum;
    if (UpgradeNum < static_cast<int>(FullPowerPotentialUpgrades.size()))
        FullPowerPotential = FullPowerPotentialUpgrades[UpgradeNum];
    UpdateUpgradePanel();
}

double Voltammeter::RepairPrice() const {
    if (FullPotential) return FullPotentialRepairCost;
    if (!HasPricesAtLevel(true)) return 0;
    // Below the top level a repair is sold together with the next upgrade: 300 for the upgrade and
    // 200 for the repair make 500. The 0 returned when there are no prices makes
    // CheckIfReviveNeeded offer nothing.
    return UpgradeCosts[UpgradeNum] + RepairCosts[UpgradeNum];
}

void Voltammeter::Upgrade(bool alsoRepair) {
    Bank* bank = Bank::instance.get();
    if (!bank || !Unlocked) return;
    if (FullPotential) {
        // The top level sells only repairs, and only while there is something to repair.
        if (!substation || !substation->OnFire || bank->CurrentTotal() < FullPotentialRepairCost) return;
        bank->TakeFromBank(FullPotentialRepairCost);
        // At the top level this purchase is the repair itself; no caller repairs after it.
        if (substation) substation->RepairCables();
        if (auto* panel = UIUpgrade::instance.get()) panel->InteractableRepairBtn(ID, false);
    } else {
        if (!HasPricesAtLevel(alsoRepair)) return;
        // The price is read before UpgradeNum moves on, as it belongs to the level being left.
        // Here alsoRepair only adds to the price; mending the cables is up to the caller.
        const double price = UpgradeCosts[UpgradeNum] + (alsoRepair ? RepairCosts[UpgradeNum] : 0);
        if (bank->CurrentTotal() < price) return;
        bank->TakeFromBank(price);
        ++UpgradeNum;
        if (UpgradeNum < static_cast<int>(FullPowerPotentialUpgrades.size()))
            FullPowerPotential = FullPowerPotentialUpgrades[UpgradeNum];
        if (UpgradeNum >= maxUpgradeNum) {
            FullPotential = true;
            if (auto* panel = UIUpgrade::instance.get()) panel->ChangeCableBtnToRepair(ID);
        }
        // The same load is now a smaller share: 900 watts fall from 0.9 to 0.6 when the capacity
        // grows from 1000 to 1500. During a fire this call changes nothing.
        LerpHandle();
    }
    UpdateUpgradePanel();
}

bool Voltammeter::HasPricesAtLevel(bool withRepair) const {
    const auto within = [this](const std::vector<double>& table) {
        return UpgradeNum >= 0 && UpgradeNum < static_cast<int>(table.size());
    };
    // The two tables may differ in length, so the repair table is checked as well whenever its
    // price will be read.
    return within(UpgradeCosts) && (!withRepair || within(RepairCosts));
}

bool Voltammeter::HasEnoughMoney() const {
    if (!HasPricesAtLevel(true)) return false;
    return Bank::instance && Bank::instance->CurrentTotal() > UpgradeCosts[UpgradeNum] + RepairCosts[UpgradeNum];
}

void Voltammeter::UpdateUpgradePanel() {
    auto* panel = UIUpgrade::instance.get();
    if (!panel || ID < 1 || ID > 4 || UpgradeNum < 0) return;
    // Dials 1 to 4 use the panel's slots 0 to 3; any other ID was turned away above.
    const int i = ID - 1;
    auto write = [](zt::Text* text, double amount) {
        if (text) text->text = AbbrevationUtility::AbbreviateNumber(amount);
    };
    if (FullPotential) {
        write(panel->TEXT_VoltammetersUpgradeCost[i], FullPotentialRepairCost);
        write(panel->TEXT_VoltammetersNotificationCost[i], FullPotentialRepairCost);
    } else if (HasPricesAtLevel(true)) {
        const double both = UpgradeCosts[UpgradeNum] + RepairCosts[UpgradeNum];
        write(panel->TEXT_VoltammetersUpgradeCost[i], UpgradeCosts[UpgradeNum]);
        write(panel->TEXT_VoltammetersRepairAndUpgradeCost[i], both);
        write(panel->TEXT_VoltammetersNotificationCost[i], both);
    }
}

void Voltammeter::SetCablesOnFire() {
    // A region already burning is not set alight again, so one overload makes one revive check.
    if (!substation || substation->OnFire) return;
    substation->RegionCablesOnFire();
    _fading = true;
    if (auto* revive = ReviveManager::instance.get()) revive->CheckIfReviveNeeded(RepairPrice(), ID - 1);
    // Only a dial at the top level has a separate repair button to enable; below it the repair is
    // part of the upgrade.
    if (FullPotential)
        if (auto* panel = UIUpgrade::instance.get()) panel->InteractableRepairBtn(ID, true);
}
