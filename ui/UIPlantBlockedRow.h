#pragma once
#include <string>

#include "platform/Component.h"

namespace zt {
class GameObject;
class Text;
}  // namespace zt

// While a full region holds the power plant back, its row on the production page is hidden; this row
// stands in its place and tells the player what opens it again. It sits on the page, so it follows the
// plant's row whenever the page is shown.
class UIPlantBlockedRow : public zt::Component {
public:
    zt::GameObject* PlantArea = nullptr;  // hidden while the plant is blocked
    zt::GameObject* Row = nullptr;        // shown instead of it
    zt::Text* LineText = nullptr;
    zt::Text* HintText = nullptr;

    // "Region 1 is full" and what to do next, for the region (1 to 4) that the plant supplies.
    static std::string Line(int fullRegion);
    static std::string Hint(int fullRegion);
    void LateUpdate() override;

private:
    int _writtenFor = 0;  // the region the lines were last written for; 0 while not blocked
};
