#pragma once
#include "economy/HouseType.h"
#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Handle.h"

// The flicker curves of the house window lights, one per house type with a window.
class HousesVFX : public zt::Component {
public:
    static inline zt::Handle<HousesVFX> instance;

    zt::AnimationCurve C, D, E, F, G, H;

    // The curve named after the type; types A and B have none (an empty curve).
    const zt::AnimationCurve& CurveOf(HouseType type) const;

    void Awake() override;
};
