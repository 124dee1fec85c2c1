#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"

class IBoostable;
class RegionVoltammeter;

// The circuit of the active region: the boostable buildings that the power boost feeds now.
class ElectricCircuit : public zt::Component {
public:
    static inline zt::Handle<ElectricCircuit> instance;

    // Slot 0: the active region's car station; slot 1: its train station. Filled by the region's
    // voltammeter when the region enters the circuit.
    std::array<IBoostable*, 2> CurrentBoostables{};
    std::array<RegionVoltammeter*, 4> RegionVoltammeters{};  // in region order

    // The active region becomes the one in the circuit; the boost drops at once.
    void ChangeInCircuit();
    void BoostBoostables();
    void HinderBoostables();
    // Whether the building is one of the active region's.
    bool Holds(const IBoostable* building) const;

    void Awake() override;
};
