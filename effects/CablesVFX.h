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

// The boosted look of the cables. Per region it keeps two lists that the boost lamps of the buildings
// hold: the cables feeding the car station (the region's own without its train station cable, the
// station's cable, and for region 4 its two extra cables) and the cables feeding the train station
// (the region's own, with the train station cable only while the train stands there). A lamp dresses its
// list when a boost starts and undresses it when the boost ends. A burning cable keeps the fire's look:
// a boost never dresses it, and its end never gives it back the humming look (the repair does).
class CablesVFX : public zt::Component {
public:
    static inline zt::Handle<CablesVFX> instance;

    Cables* CablesInstance = nullptr;
    // Per region (0 to 3): the car station's list and the train station's list.
    std::array<std::vector<zt::LineRenderer*>, 4> R_C, R_T;
    // The boosted look: a bright, fast hum over a warm body.
    std::shared_ptr<zt::Material> HummingCablesBoost, NoHumCablesBoost;

    // Gives every live cable of the list the boosted look; unused and burning ones keep theirs.
    void ApplyVFX(const std::vector<zt::LineRenderer*>& boostedCables) const;
    // The boost ended: every cable of the list in the boosted look hums again, or, if its region burns,
    // takes the fire's look; a burning cable keeps it.
    void DisableVFX(const std::vector<zt::LineRenderer*>& boostedCables, bool regionOnFire) const;
    // The train arrived (`add`) or left a station: its cable joins the station's list and hums (unless the
    // region is out of power or burns), or leaves the list and goes still.
    void AddRemoveTrainCable(std::vector<zt::LineRenderer*>& cablesList, bool add, zt::LineRenderer* trainCable) const;
    void ChangeToBoostedHumming(zt::LineRenderer* cable) const;
    bool Boosted(const zt::LineRenderer* cable) const;
    // Builds the lists from the cable groups, before any lamp takes its own.
    void BuildLists();

    void Awake() override;
};
