#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

namespace zt {
class GameObject;
class Image;
}  // namespace zt
class UIProgressBars;

// One region's progress bar: how many power plant upgrades fill it, how far it is, and its light bulb.
class ProgressBarController {
public:
    UIProgressBars* uIProgressBars = nullptr;
    zt::GameObject* parentObject = nullptr;
    int allStepsCount = 0;
    int currentStep = 0;
    float fillAmount = 0;
    zt::Image* fillImage = nullptr;
    zt::GameObject* lightBulbParticles = nullptr;
    zt::Image* lightBulbOnImage = nullptr;
    zt::RoutineId updateLerpRoutine = 0;  // 0 while no glide runs

    // One step more; the bar glides to its new fill in about a second.
    void StepUp();
    // The bars were hidden (the layout hides them under a panel): a glide they cut off, or one a step
    // could not start meanwhile, starts again from where the bar stands.
    void GlideOnIfCutOff();
    // A full bar keeps its bulb lit.
    static constexpr float FullTolerance = 0.0005f;

private:
    float Target() const;
    void StartGlide();
    zt::Routine Glide(float target);
    void SetFill(float value);
    void ShowBulb(bool on);
    bool _glideOwed = false;  // a glide was cut off or could not start
};
