#pragma once
#include <vector>

#include "platform/Component.h"

namespace zt {
class ParticleSystem;
class SpriteRenderer;
}  // namespace zt
class Substation;

// Lights a region's houses one at a time in a fixed order, one per power plant upgrade that supplies
// the region, and raises the wind towers as the region grows.
class Distribution : public zt::Component {
public:
    Substation* parentSubstation = nullptr;
    std::vector<zt::SpriteRenderer*> HouseRenderes;  // in lighting order
    std::vector<zt::SpriteRenderer*> TemporaryOffHouses;
    int HouseCounts = 0;  // must equal the number of houses found
    int OnCounts = 0;
    zt::ParticleSystem* HouseUnlockVFX = nullptr;

    void LightUpNewHouse();
    void OccupyTemporaryList();
    // A fire puts out the lit houses; the repair lights exactly those again.
    void OnRegionCablesOnFire();
    void OnRegionCablesRepair();

    void Awake() override;

private:
    void Initialize();

    int _bigTowerInterval = 0;
};
