#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class Substation;

// The regions controller: it answers every power plant upgrade by lighting the next house of the region
// the plant supplies, moves the supply on to the next bought region, and pays the network's income
// into the bank every second.
class SubstationsControl : public zt::Component {
public:
    static inline zt::Handle<SubstationsControl> instance;

    int CurrentSubstationIndex = -1;  // -1 before the first region is supplied
    std::vector<Substation*> Substations;  // in region order
    double TotalIncome = 0;

    void SellElectricity();
    void FixCurrentIncome();
    void HandleProduction();
    void UnlockNewRegion();

    void Awake() override;
    void Start() override;

    static constexpr float IncomeTickSeconds = 1;
};
