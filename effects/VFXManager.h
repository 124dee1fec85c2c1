#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class ParticleSystem;
}

// The effects that follow the network; for now the burst at the power plant when a house lights up.
class VFXManager : public zt::Component {
public:
    static inline zt::Handle<VFXManager> instance;

    zt::ParticleSystem* HouseUnlockVfxOnPowerPlant = nullptr;

    void PlayUnlockVfxOnPowerPlant();

    void Awake() override;
};
