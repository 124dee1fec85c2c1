#pragma once
#include "platform/Component.h"

class Substation;
class Voltammeter;

// The cable meter of a region: the load that its lit houses and its buildings put on its cables, and,
// while the region is in the circuit, the power boost.
class RegionVoltammeter : public zt::Component {
public:
    ::Voltammeter* Voltammeter = nullptr;  // the region's dial: capacity, levels and prices
    Substation* substation = nullptr;      // found among the children at creation

    // The house load of the region, in watts.
    float HousesPowerInRegion() const { return _houses_PowerInRegion; }
    // The load of its buildings: each bought car station's charging rate, 300 while the train stands here.
    float BuildingsPowerInRegion() const { return _buildings_PowerInRegion; }
    // Houses and buildings together, as last summed.
    float TotalBasePowerInRegion() const { return _totalBasePowerInRegion; }
    // The boost load that the region carries now: the boost while it is in the circuit, else 0.
    double TemporaryExtraWatt() const { return _temporaryExtraWatt; }
    bool Unlocked() const { return _unlocked; }

    void AddBaseWatt(double current);
    void AddExtraWatt(float current);
    // Houses and buildings together go to the dial.
    void SetCurrentWatt();
    // A fire: the dial reads nothing, while the sums of houses and buildings are kept for the repair.
    void ZeroCurrentWattOnFire();
    // The repair: the dial gets the kept sums back, and no boost.
    void CurrentWattAfterRepair();
    // Does nothing when already unlocked.
    void Unlock();
    // The boost load and the buildings' load; nothing while the region is on fire.
    double GetExtraCurrent() const;

    bool InCircuit() const { return _inCircuit; }
    // In the circuit the region's car station and train station fill the circuit's slots and the region
    // carries the boost; out of it the boost load leaves at once.
    void SetInCircuit(bool value);

    void Awake() override;
    void Update() override;

private:
    void SetBoostLoad(double watts);

    float _houses_PowerInRegion = 0;
    float _buildings_PowerInRegion = 0;
    float _totalBasePowerInRegion = 0;
    double _temporaryExtraWatt = 0;
    bool _inCircuit = false;
    bool _extraPowerInVoltammeter = false;
    bool _unlocked = false;
};
