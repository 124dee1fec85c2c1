#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class LineRenderer;
struct Material;
}  // namespace zt
class Cables;

// The boosted look of the cables: while the power boost runs, the live cables that feed the boosted
// buildings of the region on view (its car station, and its train station while the train stands
// there) hum brighter. A burning cable keeps the fire's look: a boost never dresses it, and its end
// never gives it back the humming look (the repair does).
class CablesVFX : public zt::Component {
public:
    static inline zt::Handle<CablesVFX> instance;

    Cables* CablesInstance = nullptr;
    // Per region: the cables that feed its car station, and those that feed its train station.
    std::array<std::vector<zt::LineRenderer*>, 4> R_C, R_T;
    std::shared_ptr<zt::Material> HummingCablesBoost;

    // Gives every live cable of the list the boosted look.
    void ApplyVFX(const std::vector<zt::LineRenderer*>& boostedCables);
    // The boost ended: every cable of the list in the boosted look hums again; burning ones stay burnt.
    void DisableVFX(const std::vector<zt::LineRenderer*>& boostedCables);
    void ChangeToBoostedHumming(zt::LineRenderer* cable) const;
    bool Boosted(const zt::LineRenderer* cable) const;
    // Builds the lists from the cable groups: each region's group, its last cable feeding the train
    // station, and its car station's group.
    void BuildLists();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBoostStart();
    void OnBoostEnd();
    std::vector<zt::LineRenderer*> _dressed;  // the cables the running boost dressed
};
