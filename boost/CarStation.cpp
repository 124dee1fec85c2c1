/*
 * Carries a charging station from its purchase through its repeated payouts. OnUnlock takes the
 * money through BecomeUnlocked, joins the station to the circuit and the network totals, and
 * starts the first charge. A full bar then reaches PayUp, which pays and calls AutoFill again,
 * until a fire ends the cycle.
 */
#include "boost/CarStation.h"

#include "boost/PowerBoostManager.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "platform/Audio.h"
#include "hazards/Cables.h"
#include "hazards/RegionVoltammeter.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "ui/UIButtonsController.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIPayoutPopUp.h"
#include "ui/UISelectionLamp.h"
#include "ui/UIUpgrade.h"

void CarStation::Awake() {
    if (!substation) substation = gameObject().GetComponentInParent<Substation>(true);
    if (!regionVoltammeter) regionVoltammeter = gameObject().GetComponentInParent<RegionVoltammeter>(true);
}

bool CarStation::CanBeBought() const { return substation && substation->Unlocked(); }

void CarStation::OnUnlock() {
    // A repeated call stops here, so the price is not taken twice, nor the rate added twice to the
    // network.
    if (Unlocked() || !CanBeBought()) return;
    BecomeUnlocked();
    if (CarStationCanvas) CarStationCanvas->SetActive(true);
    CurrentIncome = BaseIncome;
    NextUpgradeCost = BaseCost;
    UpdateUpgradePanel();
    if (TapCollider) TapCollider->SetEnabled(true);
    SubscribeToElectricCircuit();
    if (auto* boost = PowerBoostManager::instance.get()) boost->AddToBaseExtra(BaseExtraPerSecForCharge);
    if (regionVoltammeter) regionVoltammeter->AddExtraWatt(BaseExtraPerSecForCharge);
    // ID counts from 0, but the cables are told 1 to 4.
    if (auto* cables = Cables::instance.get()) cables->OnCarStationsUnlock(ID + 1);
    if (auto* billboard = UIManagementBillboard::instance.get()) billboard->UpgradeProductionText();
    AutoFill();
    if (auto* boost = PowerBoostManager::instance.get()) boost->SetFirstBoostableInGame(true);
    if (Lamp) Lamp->GetInCircuit();
    // The bank announced the price before the purchase was complete; the buttons follow the new price now.
    if (auto* buttons = UIButtonsController::instance.get()) buttons->ConstraintIntractability();
}

bool CarStation::ChargeStopped() const { return substation && substation->OnFire; }

void CarStation::PayUp() {
    if (PopUpMoney) PopUpMoney->Show(CurrentIncome);
    // The bar must be empty before AutoFill, which continues from the present fill: a bar still
    // full would pay again at once.
    SetFill(0);
    if (auto* bank = Bank::instance.get()) bank->RecieveIncome(CurrentIncome);
    zt::Audio::Play(zt::SoundCue::Payout);
    AutoFill();
}

void CarStation::UpdateUpgradePanel() {
    if (auto* panel = UIUpgrade::instance.get()) panel->ShowCarStationCost(ID, NextUpgradeCost);
}
