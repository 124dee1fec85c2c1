/*
 * Polls the pressed object every frame and passes a press on its own object to uiPowerTap.
 */
#include "boost/TapInPowerPlantArea.h"

#include "boost/UIPowerTap.h"
#include "platform/Physics.h"

void TapInPowerPlantArea::OnTap() {
    if (uiPowerTap) uiPowerTap->OnUIBoostHandle();
}

void TapInPowerPlantArea::Update() {
    if (zt::Physics::PressedObject() == &gameObject()) OnTap();
}
