#include "hazards/RegionVoltammeter.h"

#include "hazards/Voltammeter.h"

void RegionVoltammeter::AddBaseWatt(double current) { _houses_PowerInRegion += static_cast<float>(current); }

void RegionVoltammeter::Unlock() {
    _unlocked = true;
    if (Voltammeter) Voltammeter->Unlock();
}
