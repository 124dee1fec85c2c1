#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Transform;
struct Material;
}  // namespace zt

// The cables of the network: each bought region and each lit house switches its group of cables to the
// humming look.
class Cables : public zt::Component {
public:
    static inline zt::Handle<Cables> instance;

    zt::Transform* CablesRegionsParent = nullptr;  // one child group per region
    zt::Transform* CablesHousesParent = nullptr;   // one child group per house, in lighting order
    int RegionsUnlocked = 0;
    int HousesUnclocked = 0;
    std::shared_ptr<zt::Material> HummingCables;
    std::shared_ptr<zt::Material> NoHumCables;

    void OnRegionUnlocked();
    void OnHouseUnlock();

    void Awake() override;

private:
    // Every line under child `index` of `parent` hums; a group beyond the last one is ignored.
    void Hum(zt::Transform* parent, int index);
};
