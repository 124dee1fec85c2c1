/*
 * Registers the shared instance and picks the flicker curve for a house type.
 */
#include "effects/HousesVFX.h"

#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void HousesVFX::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

const zt::AnimationCurve& HousesVFX::CurveOf(HouseType type) const {
    // Static because a reference is returned: it must outlive the call.
    static const zt::AnimationCurve none;
    switch (type) {
        case HouseType::C: return C;
        case HouseType::D: return D;
        case HouseType::E: return E;
        case HouseType::F: return F;
        case HouseType::G: return G;
        case HouseType::H: return H;
        default: return none;
    }
}
