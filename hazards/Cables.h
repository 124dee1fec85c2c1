#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
struct Material;
}  // namespace zt

// The cables of the network. Each bought region, lit house and bought car station switches its group of
// cables to the humming look; a region's fire turns its live cables to the burnt look and shows its
// flames, and the repair makes exactly those cables hum again.
class Cables : public zt::Component {
public:
    static inline zt::Handle<Cables> instance;

    std::shared_ptr<zt::Material> HummingCables;  // a live cable
    std::shared_ptr<zt::Material> NoHumCables;    // a cable not in use yet
    std::shared_ptr<zt::Material> BurntCables;    // a cable of a burning region
    zt::Transform* CablesRegionsParent = nullptr;      // one child group per region
    zt::Transform* CablesHousesParent = nullptr;       // one child group per house, in lighting order
    zt::Transform* CablesCarStationsParent = nullptr;  // one child group per car station, in region order
    // Region 4's car station stands farther out: two more cables reach it, humming with the station.
    std::vector<zt::LineRenderer*> CarStation04ExtraCables;
    int RegionsUnlocked = 0;
    int HousesUnclocked = 0;
    int CarStationsUnlocked = 0;
    // Houses per region, in region order: which house groups belong to which region.
    std::array<int, 4> HousesPerRegion{};
    // A region's fire: its flames, smoke and sparks, hidden until it burns.
    std::array<zt::GameObject*, 4> VFXRegionsFire{};
    // The cables each region's fire put out, kept for its repair.
    std::array<std::vector<zt::LineRenderer*>, 4> TemporaryOnFireCables;

    // The looks of a cable: humming (the hum over the plain body), burnt (the fire's look in both
    // slots) and still (plain, no hum: a cable not in use).
    void ChangeToHumming(zt::LineRenderer* cable) const;
    void StopCurrentMaterial(zt::LineRenderer* cable) const;
    void ChangeToNoHum(zt::LineRenderer* cable) const;
    // A cable in use: humming, or in any look an effect gave it, but not unused or burnt.
    bool IsLive(const zt::LineRenderer* cable) const;
    bool IsBurnt(const zt::LineRenderer* cable) const;

    void OnRegionUnlocked();
    void OnHouseUnlock();
    // The car station of region `region` (1 to 4) was bought: its own cables hum, whatever the order in
    // which the stations are bought.
    void OnCarStationsUnlock(int region);
    // Region `region` (1 to 4) burns, or is repaired.
    void RegionCablesOnFire(int region);
    void RegionCablesRepair(int region);

    void Awake() override;

private:
    // Every line under child `index` of `parent` hums; a group beyond the last one is ignored.
    void Hum(zt::Transform* parent, int index);
    // The lines under child `index` of `parent`, none when there is no such child.
    std::vector<zt::LineRenderer*> LinesOf(zt::Transform* parent, int index) const;
};
