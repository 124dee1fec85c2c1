#include "ui/ProgressBarController.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "ui/UIProgressBars.h"

void ProgressBarController::StepUp() {
    ++currentStep;
    const float target =
        allStepsCount == 0 ? 0.f : std::clamp(static_cast<float>(currentStep) / static_cast<float>(allStepsCount), 0.f, 1.f);
    if (!uIProgressBars) {
        SetFill(target);
        return;
    }
    if (updateLerpRoutine) uIProgressBars->StopCoroutine(updateLerpRoutine);
    updateLerpRoutine = 0;
    updateLerpRoutine = uIProgressBars->StartCoroutine(Glide(target));
}

zt::Routine ProgressBarController::Glide(float target) {
    float t = 0;
    const float start = fillAmount;
    ShowBulb(true);
    while (t <= 1) {
        SetFill(start + std::clamp(t, 0.f, 1.f) * (target - start));
        co_await zt::NextFrame{};
        t += zt::Time::deltaTime();
    }
    SetFill(target);
    if (std::fabs(fillAmount - 1) > FullTolerance) ShowBulb(false);
    updateLerpRoutine = 0;
}

void ProgressBarController::SetFill(float value) {
    fillAmount = value;
    if (fillImage) fillImage->SetFillAmount(value);
}

void ProgressBarController::ShowBulb(bool on) {
    if (lightBulbOnImage) lightBulbOnImage->gameObject().SetActive(on);
    if (lightBulbParticles) lightBulbParticles->SetActive(on);
}
