/*
 * Shows a substitute row while the plant's area is hidden. LateUpdate compares the two objects
 * each frame and rewrites the texts only when the region changes.
 */
#include "ui/UIPlantBlockedRow.h"

#include "economy/SubstationsControl.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace {
constexpr int LastRegion = 4;
}

std::string UIPlantBlockedRow::Line(int fullRegion) {
    return fullRegion >= LastRegion ? "Every region is full" : "Region " + std::to_string(fullRegion) + " is full";
}

std::string UIPlantBlockedRow::Hint(int fullRegion) {
    // The last region has no successor to buy, so its hint is empty; region 2 gives "Buy Region 3
    // on the REGIONS tab".
    if (fullRegion >= LastRegion) return "";
    return "Buy Region " + std::to_string(fullRegion + 1) + " on the REGIONS tab";
}

void UIPlantBlockedRow::LateUpdate() {
    if (!PlantArea || !Row) return;
    // Looks at the area's own flag, so hiding the page around it does not count as blocked.
    const bool blocked = !PlantArea->activeSelf();
    if (Row->activeSelf() != blocked) Row->SetActive(blocked);
    if (!blocked) {
        _writtenFor = 0;
        return;
    }
    const auto* control = SubstationsControl::instance.get();
    // The index counts from 0 and the texts from 1.
    const int region = control ? control->CurrentSubstationIndex + 1 : 1;
    if (region == _writtenFor) return;  // the lines say it already
    _writtenFor = region;
    if (LineText) LineText->text = Line(region);
    if (HintText) HintText->text = Hint(region);
}
