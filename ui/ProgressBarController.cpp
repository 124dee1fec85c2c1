/*
 * Moves a bar's fill to the share of steps done, as a glide that runs as a coroutine on the
 * UIProgressBars object. StepUp starts it; while the bars are hidden the glide is only marked as
 * owed, and GlideOnIfCutOff starts it again from the fill reached.
 */
#include "ui/ProgressBarController.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "ui/UIProgressBars.h"

void ProgressBarController::StepUp() {
    ++currentStep;
    if (!uIProgressBars) {
        SetFill(Target());
        return;
    }
    StartGlide();
}

float ProgressBarController::Target() const {
    // The casts come before the division, so 3 of 4 steps give 0.75 and not 0; steps beyond the
    // count stay at 1.
    return allStepsCount == 0 ? 0.f : std::clamp(static_cast<float>(currentStep) / static_cast<float>(allStepsCount), 0.f, 1.f);
}

void ProgressBarController::StartGlide() {
    if (updateLerpRoutine) uIProgressBars->StopCoroutine(updateLerpRoutine);
    updateLerpRoutine = 0;
    // Hidden, the bars run no routine: the glide waits for them to be shown.
    _glideOwed = !uIProgressBars->gameObject().activeInHierarchy();
    if (!_glideOwed) updateLerpRoutine = uIProgressBars->StartCoroutine(Glide(Target()));
}

void ProgressBarController::GlideOnIfCutOff() {
    if (!uIProgressBars || (!_glideOwed && !updateLerpRoutine)) return;
    updateLerpRoutine = 0;  // hiding stopped it
    StartGlide();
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
    // The loop ends once t passes 1 without drawing that frame, so the exact target is set here.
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
