/*
 * Raises the power plant level by level: an upgrade is paid from the bank, takes the values of its
 * level band, sets the new production and the next price, and then raises UpgradeEvent. Listeners
 * read PlusProduction during that event, so it must hold the gain before the event goes out.
 * InitData raises the same event for the starting state, with the whole production as the gain.
 */
#include "economy/ElectricityManagement.h"

#include "platform/SingleInstance.h"
#include <string>

#include "economy/Bank.h"
#include "economy/ExcelNumbers.h"
#include "platform/Scene.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIUpgrade.h"

namespace {
// The level bands: from each first level on, the multiplier, the growth rate and the production added.
struct Band {
    int firstLevel;
    float multiplier;
    float costGrowthRate;
    double addedProduction;  // 0: production is BaseProduction x level
};
// Must stay sorted by firstLevel, because BandOf keeps the last band that matches: level 30 gets
// the second band, level 31 the third.
constexpr Band Bands[] = {
    {2, 1, 1.5f, 0},
    {11, 2, 1.5f, 750},
    {31, 3, 1.45f, 1200},
    {61, 4, 1.4f, 1650},
};

void RefreshBillboard() {
    if (auto* billboard = UIManagementBillboard::instance.get()) billboard->UpgradeProductionText();
}

const Band& BandOf(int level) {
    const Band* band = &Bands[0];
    for (const Band& b : Bands)
        if (level >= b.firstLevel) band = &b;
    return *band;
}
}  // namespace

void ElectricityManagement::Awake() {
    // The event is static and outlives this component, so listeners of an earlier scene are
    // dropped here. New ones must subscribe after this Awake.
    UpgradeEvent.Clear();
    zt::BecomeSingleInstance(instance, this);
}

void ElectricityManagement::SetCurrentProduction(double value) {
    _currentProduction = value;
    RefreshBillboard();
}

void ElectricityManagement::InitData() {
    NextUpgradeCost = BaseCost;
    SetCurrentProduction(GetProductionAmount());
    PlusProduction = CurrentProduction();
    RefreshBillboard();
    UpgradeEvent.Raise();
}

void ElectricityManagement::Upgrade() {
    Bank* bank = Bank::instance.get();
    if (!bank || bank->CurrentTotal() < NextUpgradeCost || CurrentUpgradeLevel >= MaxLevel) return;
    // Holds the old production until the subtraction below. Going from level 10 to 11 adds 750, so
    // PlusProduction ends at 750.
    PlusProduction = CurrentProduction();
    bank->TakeFromBank(NextUpgradeCost);
    const int level = ++CurrentUpgradeLevel;
    const Band& band = BandOf(level);
    ProductionMultiplier = band.multiplier;
    CostGrowthRate = band.costGrowthRate;
    SetCurrentProduction(band.addedProduction == 0 ? BaseProduction * level
                                                   : CurrentProduction() + band.addedProduction);
    // The level has already grown, so entry `level` is the price of the following upgrade. At
    // level 100 the index would lie past the last entry, 99.
    if (level < MaxLevel) NextUpgradeCost = ExcelNumbers::PowerPlantCosts[level];
    UpdateUpgradePanel();
    PlusProduction = CurrentProduction() - PlusProduction;
    UpgradeEvent.Raise();
}

void ElectricityManagement::UpdateUpgradePanel() {
    RefreshBillboard();
    if (auto* panel = UIUpgrade::instance.get()) panel->ShowPowerPlantCost(NextUpgradeCost, CurrentUpgradeLevel >= MaxLevel);
}

double ElectricityManagement::GetProductionAmount() const {
    return BaseProduction * CurrentUpgradeLevel * ProductionMultiplier;
}
