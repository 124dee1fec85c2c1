#include "ui/UISpriteChanger.h"

#include "core/StringKeys.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIButtonsController.h"

void UISpriteChanger::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void UISpriteChanger::ActivateNextRegionLock(int NextRegionID, zt::Button* LockButton) {
    if (LockButton) LockButton->SetInteractable(true);
    // Offered, the lock follows the money from now on.
    if (auto* buttons = UIButtonsController::instance.get()) buttons->FixRegionUnlockButtons();
    std::array<zt::Image*, 2>* images = NextRegionID == 1   ? &Region2LockImages
                                        : NextRegionID == 2 ? &Region3LockImages
                                        : NextRegionID == 3 ? &Region4LockImages
                                                            : nullptr;
    if (!images) return;
    for (std::size_t i = 0; i < images->size(); ++i)
        if ((*images)[i]) (*images)[i]->sprite = ActiveLockSprites[i];
    if (NextRegionID == 1 && zt::Preferences::GetInt(StringKeys::TUTORIAL_PASSED_UNLOCK_REGION) == 0)
        if (auto* flow = TutorialFlow::instance.get()) flow->StartTutorial(TutorialName::RegionsSwitchButton, false);
}
