#pragma once
#include <functional>

#include "platform/Component.h"

class Voltammeter;
namespace zt {
class Text;
}

// The line of detail under a region's name in the upgrade panel: what is left to buy there, or that
// the region is done.
class UIRegionLine : public zt::Component {
public:
    zt::Text* LineText = nullptr;
    // The region's cables (level -1 until the region is bought), looked up when the line is written.
    std::function<const Voltammeter*()> Cables;

    static constexpr const char* ToBuy = "Buy the region, then its cables";
    static constexpr const char* CablesLeft = "Cable capacity: upgrade for more";
    static constexpr const char* Done = "Cables at full capacity";

    static const char* Line(const Voltammeter* cables);
    void LateUpdate() override;
};
