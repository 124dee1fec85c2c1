/*
 * Adds up the plant's progress and passes each addition as one step to the region bar that the
 * total falls in. Init must run first, since it fills progBarArray and puts the first bar on view.
 * ChangeBarToRegion sets which bar is shown independently of which one steps.
 */
#include "ui/UIProgressBars.h"

#include "platform/GameObject.h"

void UIProgressBars::Init() {
    progBarArray = {&region01, &region02, &region03, &region04};
    for (auto* bar : progBarArray) {
        bar->uIProgressBars = this;
        if (bar->parentObject) bar->parentObject->SetActive(false);
    }
    if (region01.parentObject) region01.parentObject->SetActive(true);
}

void UIProgressBars::AddToWholeAmount(float addedAmount) {
    // Added before the bar is chosen: a total going from 0.05 to 0.15 steps region02, not
    // region01.
    wholeAmount += addedAmount;
    ProgressBarController& bar = wholeAmount <= FirstBarUpTo    ? region01
                                 : wholeAmount <= SecondBarUpTo ? region02
                                 : wholeAmount <= ThirdBarUpTo  ? region03
                                                                : region04;
    bar.StepUp();
}

void UIProgressBars::ChangeBarToRegion(int currentActiveRegion) {
    for (auto* bar : progBarArray)
        if (bar && bar->parentObject) bar->parentObject->SetActive(false);
    // Indices count from 0; one out of range, such as -1 or 4, leaves all the bars hidden.
    if (currentActiveRegion >= 0 && currentActiveRegion < static_cast<int>(progBarArray.size()))
        if (auto* bar = progBarArray[currentActiveRegion]; bar && bar->parentObject) bar->parentObject->SetActive(true);
}

void UIProgressBars::OnEnable() {
    // The entries are null until Init has filled the array.
    for (auto* bar : progBarArray)
        if (bar) bar->GlideOnIfCutOff();
}
