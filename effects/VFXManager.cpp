#include "effects/VFXManager.h"

#include "platform/ParticleSystem.h"
#include "platform/Scene.h"

void VFXManager::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void VFXManager::PlayUnlockVfxOnPowerPlant() {
    if (HouseUnlockVfxOnPowerPlant) HouseUnlockVfxOnPowerPlant->Play();
}
