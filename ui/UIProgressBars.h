#pragma once
#include <array>

#include "platform/Component.h"
#include "ui/ProgressBarController.h"

// The four region progress bars of the HUD: the power plant's hundred levels shared out over them, and
// only the active region's bar on view.
class UIProgressBars : public zt::Component {
public:
    float wholeAmount = 0;
    ProgressBarController region01, region02, region03, region04;
    std::array<ProgressBarController*, 4> progBarArray{};

    void Init();
    void AddToWholeAmount(float addedAmount);
    void ChangeBarToRegion(int currentActiveRegion);
    // Shown again after being hidden, each bar goes on gliding to its steps.
    void OnEnable() override;

    // The whole amounts up to which each of the first three bars takes the steps (single precision).
    static constexpr float FirstBarUpTo = 0.1f, SecondBarUpTo = 0.3f, ThirdBarUpTo = 0.6f;
};
