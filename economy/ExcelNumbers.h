#pragma once
#include <array>

// The price list of the power plant: entry i is the price of the upgrade from level i to level i + 1.
// The upgrade from level 1 is priced by the plant's base cost, so entries 0 and 1 are never used.
class ExcelNumbers {
public:
    ExcelNumbers() = delete;
    static const std::array<double, 100> PowerPlantCosts;
};
