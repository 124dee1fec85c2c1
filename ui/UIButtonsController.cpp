/*
 * Switches purchase buttons on or off by comparing the bank's total with each price. Start hooks
 * ConstraintIntractability to both bank events, so money coming in or going out runs its rules
 * again. The two laboratory rules are hooked separately, by SubscribeOfflineMode and
 * SubscribeTimeTravel. A rule that finds its panel or object absent leaves its buttons as they
 * are, and OnDestroy takes the hooks off again.
 */
#include "ui/UIButtonsController.h"

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "core/Labratory.h"
#include "core/UILabratory.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "hazards/UISecurityNames.h"
#include "hazards/Voltammeter.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {
// Without a bank the money counts as 0, so anything with a price above zero is out of reach.
double Money() { return Bank::instance ? Bank::instance->CurrentTotal() : 0; }

void SetInteractable(zt::Button* button, bool value) {
    if (button) button->SetInteractable(value);
}
}  // namespace

void UIButtonsController::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    // Both lists are emptied and then filled in one pass, one push each per entry, which keeps
    // index i on the same entry in both. An entry without a button must still be pushed, or the
    // later pairs would shift.
    SecurityUpgrades.clear();
    SecurityButtons.clear();
    for (auto* entry : scene().FindObjectsOfType<UISecurityNames>(true)) {
        SecurityUpgrades.push_back(entry);
        SecurityButtons.push_back(entry->BuyButton());
    }
}

void UIButtonsController::Start() { Subscribe(&UIButtonsController::ConstraintIntractability); }

void UIButtonsController::OnDestroy() {
    // The last two rules may never have been hooked, or hooked more than once; Unsubscribe copes
    // with both, as it removes a rule for as long as the event still contains it. A hook left
    // behind would call into a destroyed object.
    for (auto rule : {&UIButtonsController::ConstraintIntractability, &UIButtonsController::FixOfflineModeEarningsButton,
                      &UIButtonsController::FixTimeTravelButton})
        Unsubscribe(rule);
}

void UIButtonsController::Subscribe(void (UIButtonsController::*rule)()) {
    Bank::OnRecieveIncome.Add(this, rule);
    Bank::OnLoseIncome.Add(this, rule);
}

void UIButtonsController::Unsubscribe(void (UIButtonsController::*rule)()) {
    while (Bank::OnRecieveIncome.Contains(this, rule)) Bank::OnRecieveIncome.Remove(this, rule);
    while (Bank::OnLoseIncome.Contains(this, rule)) Bank::OnLoseIncome.Remove(this, rule);
}

void UIButtonsController::ConstraintIntractability() {
    FixSecurityButtons();
    auto* panel = UIUpgrade::instance.get();
    if (panel)
        for (int n = 1; n <= 4; ++n) FixCarStationsButtons(panel->CarStationOf(n));
    FixProductionButtons();
    FixTrainButtons();
    if (panel) {
        // Voltammeters counts from 0 while the regions and their buttons count from 1, so element
        // 0 belongs to region 1.
        FixVoltammeter01Buttons(panel->Voltammeters[0]);
        FixVoltammeter02Buttons(panel->Voltammeters[1]);
        FixVoltammeter03Buttons(panel->Voltammeters[2]);
        FixVoltammeter04Buttons(panel->Voltammeters[3]);
    }
    FixRegionUnlockButtons();
}

void UIButtonsController::FixSecurityButtons() {
    const double money = Money();
    // The total is read once, so all entries are judged against the same amount; having exactly
    // the price is enough.
    for (std::size_t i = 0; i < SecurityUpgrades.size() && i < SecurityButtons.size(); ++i)
        if (const UISecurityNames* entry = SecurityUpgrades[i])
            SetInteractable(SecurityButtons[i], money >= entry->SecUpgradeMoney);
}

void UIButtonsController::FixCarStationsButtons(CarStation* carStation) {
    if (!carStation) return;
    // A station of a region not yet bought cannot be bought, whatever the money.
    const bool enough = carStation->CanBeBought() && Money() >= carStation->NextPrice();
    // The panel's button and its twin in the notification get the same answer, so the two cannot
    // disagree about one purchase.
    SetInteractable(carStation->UpgradeBtn, enough);
    SetInteractable(carStation->UpgradeBtn_Notif, enough);
}

// The power plant's buttons need strictly more money than the price. At the top level there is no
// next upgrade, so they stay off whatever the money.
void UIButtonsController::FixProductionButtons() {
    auto* ui = UIManager::instance.get();
    auto* plant = ElectricityManagement::instance.get();
    if (!ui || !plant) return;
    // With a price of 500, a total of 500 leaves the buttons off and 501 turns them on.
    const bool enough = plant->CurrentUpgradeLevel < ElectricityManagement::MaxLevel && Money() > plant->NextUpgradeCost;
    // CanUpgradePowerPlant holds back only the switching on: without it, affordable buttons keep
    // their state, while unaffordable ones are still switched off below.
    if (enough && !ui->CanUpgradePowerPlant) return;
    for (std::size_t i = 0; i < ui->PowerPlantUpgradeButtons.size() && i < 2; ++i)
        SetInteractable(ui->PowerPlantUpgradeButtons[i], enough);
}

void UIButtonsController::FixTrainButtons() {
    auto* train = Train::instance.get();
    if (!train) return;
    const bool enough = Money() >= train->NextPrice();
    SetInteractable(train->UpgradeBtn, enough);
    SetInteractable(train->UpgradeBtn_Notif, enough);
}

void UIButtonsController::FixVoltammeter01Buttons(Voltammeter* voltammeter) { FixVoltammeterButtons(voltammeter, 1); }
void UIButtonsController::FixVoltammeter02Buttons(Voltammeter* voltammeter) { FixVoltammeterButtons(voltammeter, 2); }
void UIButtonsController::FixVoltammeter03Buttons(Voltammeter* voltammeter) { FixVoltammeterButtons(voltammeter, 3); }
void UIButtonsController::FixVoltammeter04Buttons(Voltammeter* voltammeter) { FixVoltammeterButtons(voltammeter, 4); }

void UIButtonsController::FixVoltammeterButtons(Voltammeter* v, int region) {
    auto* panel = UIUpgrade::instance.get();
    // A level of -1 must be stopped here: converted to size_t further down it would become a huge
    // index.
    if (!v || !panel || !v->Unlocked || v->UpgradeNum == -1) return;
    const double money = Money();
    auto reaches = [&](double price) { return money >= price; };
    // At full potential the price is the single repair cost, and the per-level tables are not
    // consulted.
    if (v->FullPotential) {
        const bool enough = reaches(v->FullPotentialRepairCost);
        SetInteractable(panel->CableButton(region), enough);
        SetInteractable(panel->RepairButtonNotif(region), enough);
        return;
    }
    // This check has to pass before the price tables are indexed by level.
    if (!v->HasPricesAtLevel(true)) return;
    const auto level = static_cast<std::size_t>(v->UpgradeNum);
    const bool upgrade = reaches(v->UpgradeCosts[level]);
    // The repair buttons need the upgrade and the repair together. With an upgrade at 100 and a
    // repair at 40, a total of 120 opens the cable button, and the other two wait for 140.
    const bool both = reaches(v->UpgradeCosts[level] + v->RepairCosts[level]);
    SetInteractable(panel->CableButton(region), upgrade);
    SetInteractable(panel->RepairButtonNotif(region), both);
    SetInteractable(panel->RepairButton(region), both);
}

// An offered lock that the money cannot pay would refuse the purchase, so it follows the money like
// every other purchase; a lock not yet offered or already opened is left as it is.
void UIButtonsController::FixRegionUnlockButtons() {
    auto* panel = UIUpgrade::instance.get();
    if (!panel) return;
    const double money = Money();
    // Region 1 has no region before it to complete, so the locks start at region 2.
    for (int region = 2; region <= 4; ++region) {
        Substation* previous = panel->SubstationOf(region - 1);
        Substation* current = panel->SubstationOf(region);
        if (!previous || !current || !previous->HasFullFunctionality || current->Unlocked()) continue;
        SetInteractable(panel->UnlockButton(region), money >= panel->UnlockPrice(region));
    }
}

void UIButtonsController::SubscribeOfflineMode() {
    Subscribe(&UIButtonsController::FixOfflineModeEarningsButton);
    // The hook acts only at the next change of money, so the rule runs once now to give the button
    // its right state from the start.
    FixOfflineModeEarningsButton();
}

void UIButtonsController::SubscribeTimeTravel() {
    Subscribe(&UIButtonsController::FixTimeTravelButton);
    FixTimeTravelButton();
}

// Past the last entry of the table the button is hidden and nothing is left to buy.
void UIButtonsController::FixOfflineModeEarningsButton() {
    auto* lab = Labratory::instance.get();
    auto* panel = UILabratory::instance.get();
    if (!lab || !panel) return;
    const auto price = lab->NextOfflineModeEarningPrice();
    // Without a price the button is left untouched, and the price must not be dereferenced.
    if (!price) return;
    SetInteractable(panel->BTN_OfflineModeEarnings, Money() >= *price);
}

// A first game keeps no save to come back to, so its time jump stays off.
void UIButtonsController::FixTimeTravelButton() {
    auto* lab = Labratory::instance.get();
    auto* panel = UILabratory::instance.get();
    if (!lab || !panel) return;
    const auto price = lab->NextTimeTravelPrice();
    if (!price) return;
    // Both conditions must hold: enough money alone does not open the time jump when CanTimeTravel
    // refuses it.
    SetInteractable(panel->BTN_TimeTravel, panel->CanTimeTravel() && Money() >= *price);
}
