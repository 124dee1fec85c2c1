/*
 * Fills the loading bar in a coroutine, one step per frame, and then has UIManager set up the
 * game. Load starts the coroutine and sets the power plant's limits at once; the upgrade buttons
 * wait for the bar's end.
 */
#include "core/UILoading.h"

#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"
#include "ui/UIManager.h"

void UILoading::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    _loadLerpValue = 0;
}

void UILoading::Load(bool canUpgrade) {
    StartCoroutine(FillLoadingBar());
    if (auto* ui = UIManager::instance.get()) {
        ui->ConstraintProduction(canUpgrade);
        ui->CanUpgradePowerPlant = canUpgrade && !AnyRegionOnFire();
    }
}

zt::Routine UILoading::FillLoadingBar() {
    while (_loadLerpValue < 1) {
        if (LoadingFillImage) LoadingFillImage->SetFillAmount(LoadingCurve.Evaluate(_loadLerpValue));
        // Scaled by the frame time, so the duration does not depend on the frame rate: a frame of
        // 0.02 s adds 0.005.
        _loadLerpValue += FillRatePerSecond * zt::Time::deltaTime();
        co_await zt::NextFrame{};
    }
    // The bar ends full, not at its last step short of it.
    if (LoadingFillImage) LoadingFillImage->SetFillAmount(LoadingCurve.Evaluate(1));
    auto* ui = UIManager::instance.get();
    if (!ui) co_return;
    ui->InitializeAfterLoad();
    // Asked again here, because a fire may have started or ended while the bar was filling.
    if (!AnyRegionOnFire()) ui->EnableUpgradeButtons();
}

bool UILoading::AnyRegionOnFire() {
    if (auto* control = SubstationsControl::instance.get())
        for (const Substation* s : control->Substations)
            if (s && s->OnFire) return true;
    return false;
}
