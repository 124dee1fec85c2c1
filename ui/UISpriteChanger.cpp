/*
 * Switches buttons over when a region comes up for sale or its cables burn. The lock path enables
 * the button first, then changes the sprites and may start a tutorial; the repair path works out
 * the region and leaves the swap to UIUpgrade.
 */
#include "ui/UISpriteChanger.h"

#include "core/StringKeys.h"
#include "economy/Substation.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/Voltammeter.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIButtonsController.h"
#include "ui/UIUpgrade.h"

void UISpriteChanger::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void UISpriteChanger::ActivateNextRegionLock(int NextRegionID, zt::Button* LockButton) {
    if (LockButton) LockButton->SetInteractable(true);
    // Offered, the lock follows the money from now on.
    if (auto* buttons = UIButtonsController::instance.get()) buttons->FixRegionUnlockButtons();
    // The ID counts regions from 0, so 1 picks region 2's images. Any other ID leaves the sprites
    // alone, though the button is already enabled by then.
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

void UISpriteChanger::ChangeButtonsToRepair(Substation* brokenSubstation) {
    auto* panel = UIUpgrade::instance.get();
    if (!panel || !brokenSubstation) return;
    const std::string& name = brokenSubstation->gameObject().name;
    int region = 0;
    // "Substation 03" gives 3; a name outside the four leaves 0, and no button changes.
    for (int n = 1; n <= 4; ++n)
        if (name == "Substation 0" + std::to_string(n)) region = n;
    if (region == 0) return;
    const RegionVoltammeter* meter = brokenSubstation->regionVoltammeter;
    // A substation without a meter counts as not at full potential, so it gets the separate repair
    // button.
    const bool fullPotential = meter && meter->Voltammeter && meter->Voltammeter->FullPotential;
    panel->AppearRepairButtons(panel->RepairButton(region), panel->CableButton(region), fullPotential);
}
