#pragma once
#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace zt {
class Image;
}

// The loading bar of a later game: it fills for four seconds of game time once the saved game has been
// rebuilt, then the away screen opens.
class UILoading : public zt::Component {
public:
    static inline zt::Handle<UILoading> instance;

    zt::Image* LoadingFillImage = nullptr;
    zt::AnimationCurve LoadingCurve;

    static constexpr float FillRatePerSecond = 0.25f;

    // Starts the bar and restores whether the power plant area is shown; the power plant stays locked
    // while a region burns, whatever the saved game says.
    void Load(bool canUpgrade);
    static bool AnyRegionOnFire();
    float LoadLerpValue() const { return _loadLerpValue; }

    void Awake() override;

private:
    zt::Routine FillLoadingBar();

    float _loadLerpValue = 0;
};
