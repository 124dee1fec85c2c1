/*
 * Handles the train's purchase, its payout and its stays in stations. A full charge leads to
 * MoveToNextDestination, which hands over to AnimationTriggers when there is one; that object pays
 * through PayUp and calls RestraintTrainCanvas at departure and arrival. The flag _chargePaid ties
 * these steps together: the payout sets it and the start of the next charge clears it.
 */
#include "boost/Train.h"

#include "boost/PowerBoostManager.h"
#include "boost/TrainAnimationTriggers.h"
#include "boost/TrainStation.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "notifications/NotificationEvents.h"
#include "notifications/NotificationIcon.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"
#include "ui/UIButtonsController.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIUpgrade.h"

void Train::Awake() {
    OnTrainUnlocked.Clear();
    zt::BecomeSingleInstance(instance, this);
}

void Train::OnUnlock() {
    BecomeUnlocked();
    RestraintTrainCanvas(true, FirstTrainStation);
    NextUpgradeCost = CostAt(1);
    CurrentIncome = IncomeAt(1);
    UpdateUpgradePanel();
    if (TapCollider) TapCollider->SetEnabled(true);
    if (FirstTrainStation) FirstTrainStation->SubscribeToElectricCircuit();
    if (auto* boost = PowerBoostManager::instance.get()) boost->AddToBaseExtra(BaseExtraPerSecForCharge);
    // AddToBaseExtra leaves the billboard alone, unlike a tap or a decay step, so the refresh
    // follows it here.
    if (auto* billboard = UIManagementBillboard::instance.get()) billboard->UpgradeProductionText();
    OnTrainUnlocked.Raise();
    if (auto* boost = PowerBoostManager::instance.get()) boost->SetFirstBoostableInGame(true);
    // The bank announced the price before the purchase was complete; the buttons follow the new price now.
    if (auto* buttons = UIButtonsController::instance.get()) buttons->ConstraintIntractability();
}

void Train::UpdateUpgradePanel() {
    if (auto* panel = UIUpgrade::instance.get()) panel->ShowTrainCost(NextUpgradeCost);
}

void Train::PayUp() {
    // One payout per charge: a second call before the flag is cleared adds no income and plays no
    // sound.
    if (_chargePaid) return;
    _chargePaid = true;
    if (auto* bank = Bank::instance.get()) bank->RecieveIncome(CurrentIncome);
    zt::Audio::Play(zt::SoundCue::Payout);
}

void Train::MoveToNextDestination() {
    if (AnimationTriggers) {
        AnimationTriggers->LeaveStation();
        return;
    }
    // With no line to travel, the train pays and charges again where it stands.
    PayUp();
    SetFill(0);
    // While the flag stays set, the next full charge would pay nothing.
    _chargePaid = false;
    AutoFill();
}

bool Train::ChargeStopped() const { return CurrentStation && CurrentStation->Substation && CurrentStation->Substation->OnFire; }

void Train::RestraintTrainCanvas(bool active, TrainStation* station) {
    if (TrainCanvas) TrainCanvas->SetActive(active);
    if (active) {
        CurrentStation = station;
        if (station) station->SetTrainInStation(true);
        _chargePaid = false;
        AutoFill();
        if (TraiNotificationIcon && station) TraiNotificationIcon->RegionNumber = station->StationID;
        if (auto* events = NotificationEvents::instance.get()) events->CallTrainNotification();
        return;
    }
    // CurrentStation keeps the station being left; the journey replaces it once the next one is
    // chosen. The station's load is taken off here, so this must be the same station that got the
    // arrival call.
    if (station) station->SetTrainInStation(false);
    for (zt::GameObject* icon : TrainNotificationIcon)
        if (icon) icon->SetActive(false);
    if (Notification) Notification->SetActive(false);
}
