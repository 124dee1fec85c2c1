#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/LookClock.h"
#include "platform/Math.h"

namespace zt {
class Transform;
}
class RegionVoltammeter;
class Substation;
class VoltammeterEffect;

// A region's cable meter: the capacity of its cables along a table of levels, the needle that shows the
// load against it, and the fire when the load passes 84 % of it. At the last level its button repairs only.
// The needle is only seen: it swings when a frame is drawn, by the time since the frame before, and the
// glow takes the colour of the load then.
class Voltammeter : public zt::Component {
public:
    // The share of the capacity above which the cables burn (exactly this much does not).
    static constexpr float FireShare = 0.84f;

    zt::Vec3 _fullPowerHandleRotation{0, 0, -10};  // the needle at full capacity
    zt::Vec3 _zeroPowerHandleRotation{0, 0, 117};  // the needle at no load
    VoltammeterEffect* voltammeterEffect = nullptr;  // found among the children at creation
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
    zt::Transform* Handle = nullptr;  // the needle
    float HandleLerpValue = 0;        // load / capacity, not clamped
    double TotalCurrentWattInVoltammeter = 0;
    Substation* substation = nullptr;
    RegionVoltammeter* MyRegion = nullptr;
    // How fast the needle follows the load, in shares of the dial per second: quick enough to read a
    // tap, smooth enough to watch.
    float NeedleSpeed = 2.5f;

    float BaseWatt() const { return _baseWatt; }
    void SetBaseWatt(float value);
    double TemporaryExtraWatt() const { return _temporaryExtraWatt; }
    void SetTemporaryExtraWatt(double value);

    void CalculateTotalCurrent();
    // Sets the needle's goal and decides on fire.
    void LerpHandle();
    // Level 0 once the region is bought; nothing when already unlocked.
    void Unlock();
    // The next capacity level (with the repair price when `alsoRepair`), or the repair at the last level.
    // Money equal to the price is enough.
    void Upgrade(bool alsoRepair);
    // Strictly more money than the upgrade and the repair of the present level together.
    bool HasEnoughMoney() const;
    // Whether the present level has an upgrade price (and a repair price when `withRepair`).
    bool HasPricesAtLevel(bool withRepair) const;
    // What the repair of this region costs now: the top level's repair, else the next level with its repair.
    double RepairPrice() const;
    void UpdateUpgradePanel();
    // The region's cables catch fire, once until they are repaired.
    void SetCablesOnFire();
    // The needle's angles for a load share (clamped to the dial).
    zt::Vec3 NeedleRotation(float lerpValue) const;
    // Where the needle points in the last frame drawn, as a share of the dial.
    float ShownLerpValue() const { return _shownLerp; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnWillRender() override;

private:
    float _baseWatt = 0;
    double _temporaryExtraWatt = 0;
    float _shownLerp = 0;
    bool _fading = false;  // the needle sinks to zero after a fire
    float _glowShare = -1;  // the load share whose colour the glow wears (none yet while below 0)
    zt::LookClock _clock;
};
