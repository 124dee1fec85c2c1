#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

class Voltammeter;
namespace zt {
class Text;
}

// The line of detail under a region's name in the upgrade panel: what is left to buy there, that its
// cables burn, or that the region is done.
class UIRegionLine : public zt::Component {
public:
    zt::Text* LineText = nullptr;
    // The region's cables (level -1 until the region is bought), looked up when the line is written.
    std::function<const Voltammeter*()> Cables;

    static constexpr const char* ToBuy = "Buy the region, then its cables";
    static constexpr const char* CablesLeft = "Cable capacity: upgrade for more";
    static constexpr const char* Done = "Cables at full capacity";
    static constexpr const char* Burning = "On fire: no income until repaired";
    // What a purchase says while burning cables hold it back.
    static constexpr const char* RepairFirst = "Repair the cables first";

    // `burning`: the region's cables are on fire (a bought region only).
    static const char* Line(const Voltammeter* cables, bool burning = false);
    // What the lock of region `region` (2 to 4) waits for while it is not yet offered: the region before
    // it bought, then all its houses lit; empty once it is offered.
    static std::string WaitingFor(int region, bool previousBought, bool previousFull);
    void LateUpdate() override;
};
