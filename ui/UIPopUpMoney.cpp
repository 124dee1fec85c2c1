/*
 * Emits a burst of particles, then deactivates its own object.
 */
#include "ui/UIPopUpMoney.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

void UIPopUpMoney::DisableToVFX() {
    if (MoneyVFX) MoneyVFX->Emit(BurstParticles);
    gameObject().SetActive(false);
}
