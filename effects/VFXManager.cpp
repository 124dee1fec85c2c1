#include "effects/VFXManager.h"

#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void VFXManager::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void VFXManager::PlayUnlockVfxOnPowerPlant() {
    if (HouseUnlockVfxOnPowerPlant) HouseUnlockVfxOnPowerPlant->Play();
}
