/*
 * Picks a region's status text from the state of its cables and writes it again on each
 * LateUpdate.
 */
#include "ui/UIRegionLine.h"

#include "economy/Substation.h"
#include "hazards/Voltammeter.h"
#include "platform/Text.h"

const char* UIRegionLine::Line(const Voltammeter* cables, bool burning) {
    // The order sets the priority: an unbought region never reads as burning, and fire outranks
    // full capacity.
    if (!cables || cables->UpgradeNum < 0) return ToBuy;
    if (burning) return Burning;
    return cables->FullPotential ? Done : CablesLeft;
}

std::string UIRegionLine::WaitingFor(int region, bool previousBought, bool previousFull) {
    // For region 3 the texts name region 2, first to buy it, then to light it up.
    const std::string previous = std::to_string(region - 1);
    if (!previousBought) return "Buy Region " + previous + " first";
    if (!previousFull) return "Light up Region " + previous + " first";
    return "";
}

void UIRegionLine::LateUpdate() {
    if (!LineText) return;
    // An unset lookup gives null, which Line reads as a region still to buy.
    const Voltammeter* cables = Cables ? Cables() : nullptr;
    LineText->text = Line(cables, cables && cables->substation && cables->substation->OnFire);
}
