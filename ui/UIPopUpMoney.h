#pragma once
#include "platform/Component.h"

namespace zt {
class ParticleSystem;
}

// A money pop-up that ends in a burst of coins.
class UIPopUpMoney : public zt::Component {
public:
    zt::ParticleSystem* MoneyVFX = nullptr;

    static constexpr int BurstParticles = 30;

    void DisableToVFX();
};
