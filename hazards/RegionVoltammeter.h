#pragma once
#include "platform/Component.h"

class Voltammeter;

// The cable meter of a region: the load that its lit houses put on its cables.
class RegionVoltammeter : public zt::Component {
public:
    ::Voltammeter* Voltammeter = nullptr;  // the region's dial: capacity, levels and prices

    // The house load of the region, in watts.
    float HousesPowerInRegion() const { return _houses_PowerInRegion; }
    bool Unlocked() const { return _unlocked; }

    void AddBaseWatt(double current);
    // Does nothing when already unlocked.
    void Unlock();
    // The load above the houses' base load; nothing boosts the region's buildings yet.
    float GetExtraCurrent() const { return 0; }

private:
    float _houses_PowerInRegion = 0;
    bool _unlocked = false;
};
