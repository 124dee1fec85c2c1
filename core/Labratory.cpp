/*
 * Offers the laboratory's two inventions as the power plant grows. From Start on, both unlock
 * methods listen to the plant's upgrade event; once production reaches an invention's base, its
 * method sets the flag, has the buttons controller subscribe it and stops listening. The price
 * lookups work apart from this, reading each table at the invention's current level.
 */
#include "core/Labratory.h"

#include "economy/ElectricityManagement.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "ui/UIButtonsController.h"

namespace {
// The level doubles as the index of the next price: with four prices, levels 0 to 3 give one and
// level 4 gives none. A negative level gives none too.
std::optional<double> PriceAt(const std::vector<double>& table, int level) {
    if (level < 0 || level >= static_cast<int>(table.size())) return std::nullopt;
    return table[level];
}
}  // namespace

std::optional<double> Labratory::NextOfflineModeEarningPrice() const {
    return PriceAt(OfflineEarningsMoneyToBuy, CurrentOfflineModeEarningLevel);
}

std::optional<double> Labratory::NextTimeTravelPrice() const { return PriceAt(TimeTravelMoneyToBuy, CurrentTimeTravelLevel); }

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
    // Production equal to the base is enough, and the flag makes a further call do nothing.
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
