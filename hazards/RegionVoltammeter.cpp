#include "hazards/RegionVoltammeter.h"

void RegionVoltammeter::AddBaseWatt(double current) { _houses_PowerInRegion += static_cast<float>(current); }

void RegionVoltammeter::Unlock() { _unlocked = true; }
