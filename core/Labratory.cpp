#include "core/Labratory.h"

#include "economy/ElectricityManagement.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "ui/UIButtonsController.h"

void Labratory::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void Labratory::Start() {
    ElectricityManagement::UpgradeEvent.Add(this, &Labratory::UnlockInventionOfflineModeEarning);
    ElectricityManagement::UpgradeEvent.Add(this, &Labratory::UnlockInventionTimeTravel);
}

void Labratory::OnDestroy() {
    ElectricityManagement::UpgradeEvent.Remove(this, &Labratory::UnlockInventionOfflineModeEarning);
    ElectricityManagement::UpgradeEvent.Remove(this, &Labratory::UnlockInventionTimeTravel);
}

void Labratory::UnlockInventionOfflineModeEarning() {
    auto* plant = ElectricityManagement::instance.get();
    if (!plant || AvailableOfflineModeEarning || plant->CurrentProduction() < BaseProductionForOfflineModeEarning) return;
    AvailableOfflineModeEarning = true;
    if (auto* buttons = UIButtonsController::instance.get()) buttons->SubscribeOfflineMode();
    ElectricityManagement::UpgradeEvent.Remove(this, &Labratory::UnlockInventionOfflineModeEarning);
}

void Labratory::UnlockInventionTimeTravel() {
    auto* plant = ElectricityManagement::instance.get();
    if (!plant || AvailableTimeTravel || plant->CurrentProduction() < BaseProductionForTimeTravel) return;
    AvailableTimeTravel = true;
    if (auto* buttons = UIButtonsController::instance.get()) buttons->SubscribeTimeTravel();
    ElectricityManagement::UpgradeEvent.Remove(this, &Labratory::UnlockInventionTimeTravel);
}
