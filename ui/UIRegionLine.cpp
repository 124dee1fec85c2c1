#include "ui/UIRegionLine.h"

#include "hazards/Voltammeter.h"
#include "platform/Text.h"

const char* UIRegionLine::Line(const Voltammeter* cables) {
    if (!cables || cables->UpgradeNum < 0) return ToBuy;
    return cables->FullPotential ? Done : CablesLeft;
}

void UIRegionLine::LateUpdate() {
    if (LineText) LineText->text = Line(Cables ? Cables() : nullptr);
}
