/*
 * Carries one region through unlocking, lighting, robbery and fire, and keeps its income in step.
 * Robbery, fire and repair change the income and then have SubstationsControl recompute the
 * network total, while LightUpNewHouse leaves that to its caller. OnFire holds the income at 0,
 * and RegionCablesOnFire and RepairCables form a pair that shuts the region down and brings it
 * back. Stolen amounts are summed apart from the income, so that thefts made during a fire still
 * count after the repair.
 */
#include "economy/Substation.h"

#include <algorithm>

#include "boost/CarStation.h"
#include "boost/PowerBoostManager.h"
#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "economy/SubstationsControl.h"
#include "hazards/Cables.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/ReviveManager.h"
#include "hazards/SubPole.h"
#include "notifications/NotificationEvents.h"
#include "notifications/NotificationPool.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManager.h"
#include "ui/UISpriteChanger.h"
#include "ui/UISubstationBillboard.h"

void Substation::Awake() {
    // Poles assigned beforehand are kept; the children are searched only when the list is empty.
    if (subPoles.empty()) subPoles = gameObject().GetComponentsInChildren<SubPole>(true);
    uiSubstationBillboard = gameObject().GetComponent<UISubstationBillboard>();
    distribution = gameObject().GetComponentInChildren<Distribution>(true);
    CarStation = gameObject().GetComponentInChildren<::CarStation>(true);
    trainStation = gameObject().GetComponentInChildren<TrainStation>(true);
    regionVoltammeter = gameObject().GetComponentInParent<RegionVoltammeter>(true);
}

void Substation::SetUnlocked(bool value) {
    _unlocked = value;
    SubscribeToRobbery();
    if (CarStation) {
        if (CarStation->UpgradeBtn) CarStation->UpgradeBtn->SetInteractable(true);
        if (CarStation->UpgradeBtn_Notif) CarStation->UpgradeBtn_Notif->SetInteractable(true);
    }
    AddSecurityUpgradesUI();
    if (regionVoltammeter) regionVoltammeter->Unlock();
    // Region numbers start at 1 but the control room's index starts at 0, so region 3 passes 2.
    if (auto* room = UIControlRoom::instance.get()) room->SetCurrentActiveRegion(ID - 1);
    // The station joins the line once, whether the train runs already or is bought later.
    if (Train::instance && Train::instance->Unlocked())
        SubscribeTrainStation();
    else if (!Train::OnTrainUnlocked.Contains(this, &Substation::SubscribeTrainStation))
        Train::OnTrainUnlocked.Add(this, &Substation::SubscribeTrainStation);
}

// Runs either directly from SetUnlocked or later through OnTrainUnlocked. A region without a train
// station has nothing to join.
void Substation::SubscribeTrainStation() {
    if (trainStation) trainStation->SubscribeToElectricCircuit();
}

void Substation::AddSecurityUpgradesUI() {
    if (CarStationUIButton) CarStationUIButton->SetActive(true);
    for (auto* entry : SecurityUpgrades)
        if (entry) entry->SetActive(true);
}

void Substation::SubscribeToRobbery() {
    for (SubPole* pole : subPoles)
        if (pole && !pole->IsSecured) pole->SubscribeToRobbery();
}

void Substation::RobberyNegative_Impact(double amount) {
    // During a fire the income stays 0, but the theft still enters the total below, from which
    // RepairCables later subtracts it.
    currentIncome = OnFire ? 0 : std::max(0.0, currentIncome - amount);
    _TotalRegionRobbedAmount += amount;
    if (uiSubstationBillboard) uiSubstationBillboard->ShowRobbed(true);
    if (auto* control = SubstationsControl::instance.get()) control->FixCurrentIncome();
}

void Substation::RobberyStopped_Impact(double amount) {
    _TotalRegionRobbedAmount = std::max(0.0, _TotalRegionRobbedAmount - amount);
    currentIncome = OnFire ? 0 : currentIncome + amount;
    if (auto* control = SubstationsControl::instance.get()) control->FixCurrentIncome();
    // Asks the poles themselves, so a pole must lower its CurrentThievesCount before calling this,
    // or the leaving thief still counts as present.
    const bool stillRobbed = std::any_of(subPoles.begin(), subPoles.end(),
                                         [](const SubPole* p) { return p && p->CurrentThievesCount > 0; });
    if (!stillRobbed) {
        // With the last thief gone the sum restarts from exactly 0, whatever the subtractions have
        // left over.
        _TotalRegionRobbedAmount = 0;
        if (uiSubstationBillboard) uiSubstationBillboard->ShowRobbed(false);
    }
}

void Substation::LightUpNewHouse() {
    // RegionCablesOnFire disables the upgrade buttons, so a call during a fire is logged as an
    // error and neither lights a house nor adds income.
    if (OnFire) {
        zt::Log::Error("You should not be able to upgrade when one region is on fire");
        return;
    }
    if (distribution) distribution->LightUpNewHouse();
    // The income grows by what this upgrade added to the plant's production, while the meter below
    // is given the nominal income of one house. The network total is not refreshed here;
    // HandleProduction does it after this call.
    SetCurrentIncome(CurrentIncome() + ElectricityManagement::instance->PlusProduction);
    if (regionVoltammeter) regionVoltammeter->AddBaseWatt(eachHouseIncome);
}

void Substation::OnWillRender() {
    if (!uiSubstationBillboard) return;
    const double extra = regionVoltammeter ? regionVoltammeter->GetExtraCurrent() : 0;
    uiSubstationBillboard->ShowConsumption(CurrentIncome() + extra);
}

void Substation::Update() {
    if (!OnFire) return;
    // RegionCablesOnFire sends the first notification itself, so this timer covers just the
    // reminders, one per ten seconds of burning.
    OnFireTimer += zt::Time::deltaTime();
    if (OnFireTimer >= FireReminderSeconds) {
        if (auto* events = gameObject().scene().FindObjectOfType<NotificationEvents>(true))
            events->CallFireNotification(ID);
        OnFireTimer = 0;
    }
}

void Substation::RegionCablesOnFire() {
    if (OnFire) return;  // a region burns once until it is repaired
    if (auto* ui = UIManager::instance.get()) ui->DisableUpgradeButtons();
    // Set before the other objects are told, so that any income assigned through SetCurrentIncome
    // from here on becomes 0.
    OnFire = true;
    zt::Audio::Play(zt::SoundCue::FireStarted);
    // Worked out from the lit houses rather than from the current income, which thefts may have
    // lowered already. RepairCables subtracts the thefts once: six lit houses at 10 save 60, and
    // with 15 stolen the region comes back at 45.
    BeforeFireIncome = eachHouseIncome * static_cast<float>(distribution ? distribution->OnCounts : 0);
    currentIncome = 0;
    // Must follow the zeroing above, since the total is summed from the regions' current incomes.
    if (auto* control = SubstationsControl::instance.get()) control->FixCurrentIncome();
    if (regionVoltammeter) regionVoltammeter->ZeroCurrentWattOnFire();
    if (distribution) distribution->OnRegionCablesOnFire();
    if (auto* changer = UISpriteChanger::instance.get()) changer->ChangeButtonsToRepair(this);
    if (auto* cables = Cables::instance.get()) cables->RegionCablesOnFire(ID);
    if (auto* events = gameObject().scene().FindObjectOfType<NotificationEvents>(true)) events->CallFireNotification(ID);
    // The handle stops boosting while the region on view burns.
    if (auto* room = UIControlRoom::instance.get()) room->GetFireData(ID - 1, true);
}

void Substation::MakeSecure() { IsSecured = true; }

void Substation::RepairCables() {
    if (!OnFire) return;
    // Repaired cables of the region in the circuit start again from no boost.
    if (regionVoltammeter && regionVoltammeter->InCircuit())
        if (auto* boost = PowerBoostManager::instance.get()) boost->BoostDropDown();
    zt::Audio::Play(zt::SoundCue::FireOut);
    if (distribution) distribution->OnRegionCablesRepair();
    // Assigned directly because OnFire is still set and SetCurrentIncome would store 0. The floor
    // covers thefts larger than the saved income.
    currentIncome = std::max(0.0, BeforeFireIncome - _TotalRegionRobbedAmount);
    // Has to be cleared before the search for burning regions below, or this region would find
    // itself and the upgrade buttons would stay disabled.
    OnFire = false;
    BeforeFireIncome = 0;
    OnFireTimer = 0;
    // Comes after the income is restored, so that the network total includes it again.
    if (auto* control = SubstationsControl::instance.get()) control->FixCurrentIncome();
    if (regionVoltammeter) regionVoltammeter->CurrentWattAfterRepair();
    if (auto* pool = NotificationPool::instance.get()) pool->DisableFireNotifications(ID);
    if (CarStation && CarStation->Unlocked()) CarStation->AutoFill();
    // There is one train for all regions, so it is filled here only when its current station is
    // this region's.
    if (auto* train = Train::instance.get(); train && trainStation && train->CurrentStation == trainStation) train->AutoFill();
    if (auto* cables = Cables::instance.get()) cables->RegionCablesRepair(ID);
    if (auto* room = UIControlRoom::instance.get()) room->GetFireData(ID - 1, false);
    // Ends the repair early while another region burns. With regions 1 and 3 on fire, repairing 1
    // returns here and repairing 3 goes on to enable the buttons. A step needed after every repair
    // therefore belongs above this loop.
    for (Substation* other : gameObject().scene().FindObjectsOfType<Substation>(true))
        if (other->OnFire) return;
    if (auto* ui = UIManager::instance.get()) ui->EnableUpgradeButtons();
    if (auto* revive = ReviveManager::instance.get()) revive->WithdrawWaitingOffer();
}
