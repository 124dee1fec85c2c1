/*
 * Converts between the running game and the save record. GetData reads the live objects into a
 * Data; SetData goes the other way by repeating the purchases on those objects, with the bank
 * filled for the purpose. Car stations and the train collect their offline pay-outs in
 * _specialBuildingsEarnings during the replay; after it the bank is emptied and receives the saved
 * money, those pay-outs and the regions' income in one payment. The bank, the plant and the
 * substations control must exist before SetData runs.
 */
#include "core/PlayerData.h"

#include "platform/SingleInstance.h"
#include <algorithm>
#include <cmath>
#include <limits>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "core/Labratory.h"
#include "core/StringKeys.h"
#include "core/UILabratory.h"
#include "core/UILoading.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/AbstractRobbable.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/ReviveManager.h"
#include "hazards/Robbery.h"
#include "hazards/Voltammeter.h"
#include "notifications/NotificationEvents.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "tutorials/FirstGame.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIControlRoom.h"
#include "ui/UIHUDLamps.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

namespace {
// While the replay runs the bank holds this, so that every replayed purchase succeeds; a price taken
// from it leaves it unchanged.
constexpr double ReplayCredit = std::numeric_limits<double>::max();

void SetFill(zt::Image* image, float fill) {
    if (image) image->SetFillAmount(fill);
}

Voltammeter* VoltammeterOf(const Substation* substation) {
    return substation && substation->regionVoltammeter ? substation->regionVoltammeter->Voltammeter : nullptr;
}

bool SwitchUsable(const UIUpgrade* panel, int i) {
    return panel && panel->SwitchControlls[i] && panel->SwitchControlls[i]->interactable();
}

// Adds the pay-outs of whole charge cycles of `cycleSeconds` in `seconds` to `earnings` and gives the
// charge that the bar holds afterwards: the saved charge plus the started cycle, and one more pay-out
// when the two together pass a full bar. The cycle arithmetic is single precision.
float OfflineCycles(float seconds, float savedFill, float cycleSeconds, double income, double& earnings) {
    // For 100 s, a 30 s cycle and a saved fill of 0.5, three whole cycles are paid; the 10 s left
    // over and the saved 15 s make 25 s, so the bar shows about 0.83.
    const auto wholeCycles = static_cast<std::int64_t>(std::floor(seconds / cycleSeconds));
    earnings += static_cast<double>(wholeCycles) * income;
    float c = std::fmod(seconds, cycleSeconds) + savedFill * cycleSeconds;
    // At 110 s the remainder is 20 s, and 20 + 15 = 35 s passes the full bar: a fourth pay-out,
    // with 5 s left. One subtraction is enough as long as the saved fill is at most 1. A sum of
    // exactly one cycle is not paid yet and leaves the bar full.
    if (c > cycleSeconds) {
        earnings += income;
        c -= cycleSeconds;
    }
    return c / cycleSeconds;
}
}  // namespace

void PlayerData::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    _carStationsFiller = 1.f / CarStationCycleSeconds;
}

Data::Limits PlayerData::Limits() const {
    Data::Limits limits;
    // One limit serves all four dials, so the lowest maximum among those present wins.
    for (const Voltammeter* v : Voltammeters)
        if (v) limits.voltammeterMax = std::min(limits.voltammeterMax, v->maxUpgradeNum);
    if (auto* lab = Labratory::instance.get()) {
        limits.offlineEarningsMax = Labratory::MaxOfflineModeEarningLevel;
        limits.timeTravelMax = static_cast<std::int32_t>(lab->TimeTravelMoneyToBuy.size());
    }
    return limits;
}

Data PlayerData::GetData() {
    CurrentSecurityUpgrades.clear();
    // A missing building still gets an entry, false, so that the later ones keep their positions;
    // SetData matches them by index.
    for (const AbstractRobbable* building : RobbableBuildings) CurrentSecurityUpgrades.push_back(building && building->IsSecured);

    auto level = [this](int i) { return CarStations[i] ? CarStations[i]->CurrentUpgradeLevel : 0; };
    auto fill = [this](int i) { return CarStations[i] ? CarStations[i]->Fill() : 0.f; };
    // -1 and 0 differ: SetData passes over a dial at -1, whereas 0 unlocks it without an upgrade.
    auto dial = [this](int i) { return Voltammeters[i] ? Voltammeters[i]->UpgradeNum : -1; };
    auto onFire = [this](int i) { return Substations[i] && Substations[i]->OnFire; };
    const Train* train = Train::instance.get();
    const UIUpgrade* panel = UIUpgrade::instance.get();
    const Labratory* lab = Labratory::instance.get();

    // The levels given for missing objects are ones that the restore skips: plant level 1, station
    // and train level 0, dial -1.
    return Data{
        .TotalSavedMoney = Bank::instance ? Bank::instance->CurrentTotal() : 0,
        .UpgradeLevelPowerPlant = ElectricityManagement::instance ? ElectricityManagement::instance->CurrentUpgradeLevel : 1,
        .UpgradeLevelCarStation01 = level(0),
        .UpgradeLevelCarStation02 = level(1),
        .UpgradeLevelCarStation03 = level(2),
        .UpgradeLevelCarStation04 = level(3),
        .UpgradeLevelTrain = train ? train->CurrentUpgradeLevel : 0,
        .UpgradeLevelVoltammeter01 = dial(0),
        .UpgradeLevelVoltammeter02 = dial(1),
        .UpgradeLevelVoltammeter03 = dial(2),
        .UpgradeLevelVoltammeter04 = dial(3),
        .FillAmountCarStation01 = fill(0),
        .FillAmountCarStation02 = fill(1),
        .FillAmountCarStation03 = fill(2),
        .FillAmountCarStation04 = fill(3),
        .FillAmountTrain = train ? train->SavedFill() : 0.f,
        .SecurityUpgrades = CurrentSecurityUpgrades,
        .CurrentActiveRegion = UIControlRoom::instance ? UIControlRoom::instance->CurrentActiveRegion() : 0,
        .InteractiveR2Switch = SwitchUsable(panel, 0),
        .InteractiveR3Switch = SwitchUsable(panel, 1),
        .InteractiveR4Switch = SwitchUsable(panel, 2),
        .RevivePanelsOpenMoney = ReviveManager::instance ? ReviveManager::instance->MoneyNeededToRevive : 0,
        .CanUpgrade = UIManager::instance ? UIManager::instance->PowerPlantActiveInHeirachy : true,
        .OfflineModeEarningsUpgradeNumber = lab ? lab->CurrentOfflineModeEarningLevel : 0,
        .TimeTravelUpgradeNumber = lab ? lab->CurrentTimeTravelLevel : 0,
        .OnFireRegion01 = onFire(0),
        .OnFireRegion02 = onFire(1),
        .OnFireRegion03 = onFire(2),
        .OnFireRegion04 = onFire(3),
    };
}

void PlayerData::SetData(const Data& data, float s) {
    const zt::Audio::Hush quiet;  // the replayed purchases are not heard again
    Bank& bank = *Bank::instance;
    ElectricityManagement& plant = *ElectricityManagement::instance;
    SubstationsControl& regions = *SubstationsControl::instance;
    UIManager* hud = UIManager::instance.get();

    if (hud && hud->UpgradeBtn) hud->UpgradeBtn->SetActive(true);
    // The credit has to be in place before the first replayed purchase.
    bank.RecieveIncome(ReplayCredit);

    const std::array<int, 4> dials = {data.UpgradeLevelVoltammeter01, data.UpgradeLevelVoltammeter02,
                                      data.UpgradeLevelVoltammeter03, data.UpgradeLevelVoltammeter04};
    for (int i = 0; i < 4; ++i) {
        if (dials[i] < 0 || !Voltammeters[i]) continue;
        Voltammeters[i]->Unlock();
        for (int n = 0; n < dials[i]; ++n) Voltammeters[i]->Upgrade(false);
    }

    regions.CurrentSubstationIndex = -1;
    plant.InitData();

    // Level 1 is where the plant starts, so a saved level of 5 takes four upgrades. At level 1 the
    // saved switches are passed over as well.
    if (data.UpgradeLevelPowerPlant != 1) {
        if (auto* panel = UIUpgrade::instance.get()) {
            if (data.InteractiveR2Switch) panel->Region_02_Unlock();
            if (data.InteractiveR3Switch) panel->Region_03_Unlock();
            if (data.InteractiveR4Switch) panel->Region_04_Unlock();
        }
        for (int level = 2; level <= data.UpgradeLevelPowerPlant; ++level) plant.Upgrade();
    }

    const std::array<int, 4> stations = {data.UpgradeLevelCarStation01, data.UpgradeLevelCarStation02,
                                         data.UpgradeLevelCarStation03, data.UpgradeLevelCarStation04};
    const std::array<bool, 4> fires = {data.OnFireRegion01, data.OnFireRegion02, data.OnFireRegion03,
                                       data.OnFireRegion04};
    const std::array<float, 4> fills = {data.FillAmountCarStation01, data.FillAmountCarStation02,
                                        data.FillAmountCarStation03, data.FillAmountCarStation04};
    // One index picks a station's level, its charge and the fire flag of its region: station 0
    // goes with region 01.
    for (int i = 0; i < 4; ++i)
        if (stations[i] > 0) LoadCarStations(stations[i], fires[i], s, i, fills[i]);

    if (data.UpgradeLevelTrain > 0)
        if (Train* train = Train::instance.get()) {
            // The upgrades come before the cycles are counted, so that CurrentIncome is already
            // that of the saved level. Unlike a car station, the train is credited whether or not
            // a region burns.
            for (int n = 0; n < data.UpgradeLevelTrain; ++n) train->Upgrade();
            SetFill(train->ChargeImage, OfflineCycles(s, data.FillAmountTrain, TrainCycleSeconds, train->CurrentIncome,
                                                      _specialBuildingsEarnings));
        }

    for (int i = 0; i < 4; ++i)
        if (fires[i])
            if (Voltammeter* dial = VoltammeterOf(Substations[i])) dial->SetCablesOnFire();

    if (hud) hud->ActivateHUD();
    if (auto* room = UIControlRoom::instance.get()) room->SetCurrentActiveRegion(data.CurrentActiveRegion);

    // The laboratory purchases belong to the replay too, so they stay ahead of the emptying of the
    // bank.
    if (auto* labPanel = UILabratory::instance.get()) {
        for (int n = 0; n < data.OfflineModeEarningsUpgradeNumber; ++n) labPanel->OfflineEarningsBtn();
        for (int n = 0; n < data.TimeTravelUpgradeNumber; ++n) labPanel->TimeTravelBtnOnLoad();
    }

    // What is left of the replay credit must be gone before the real payment, or the player would
    // keep it.
    bank.SetCurrentTotal(0);

    // Saved money of 1000, pay-outs of 200 and an income of 5 over 90.5 s give 1000 + 200 + 5 * 91
    // = 1655; the away text then shows the 655 earned.
    double payment = data.TotalSavedMoney + _specialBuildingsEarnings;
    // One income per whole or started second; a product rather than a sum of ceil(s) terms, so that a
    // long limit never turns into a long loop.
    if (s > 0) payment += regions.TotalIncome * std::ceil(static_cast<double>(s));

    // The shorter of the two lists sets the end, so buildings beyond the record stay as they are.
    for (std::size_t i = 0; i < data.SecurityUpgrades.size() && i < RobbableBuildings.size(); ++i) {
        if (!data.SecurityUpgrades[i]) continue;
        if (i < UISecurityUpgrades.size() && UISecurityUpgrades[i]) UISecurityUpgrades[i]->SetActive(false);
        if (RobbableBuildings[i]) RobbableBuildings[i]->MakeSecure();
    }

    if (hud && hud->AwayTimeText) hud->AwayTimeText->text = AbbrevationUtility::AbbreviateNumber(payment - data.TotalSavedMoney);

    // The money goes in before the revive step, which looks for burning regions with too little of
    // it.
    bank.RecieveIncome(payment);

    if (auto* revive = ReviveManager::instance.get()) {
        if (data.RevivePanelsOpenMoney > 0) revive->OpenRevivePanel(data.RevivePanelsOpenMoney);
        // A game saved burning with too little money (an older save, or one stuck before the offer came)
        // is offered its revive now.
        revive->RecheckBurningRegions();
    }

    if (auto* loading = UILoading::instance.get()) loading->Load(data.CanUpgrade);

    if (auto* intro = FirstGame::instance.get())
        if (intro->NotificationSystem) intro->NotificationSystem->SetEnabled(true);
    // The replay may have shown and hidden icons before the first frame: the lamps show the status now.
    if (auto* lamps = UIHUDLamps::instance.get()) lamps->Relight();

    // A restored game is past its first game, so the thieves come whatever became of their tutorial: a game
    // saved before it started stages the first thief and asks for it.
    if (auto* thieves = Robbery::instance.get()) thieves->SetActivedRobbery(false);
}

// Rebuilds one station: its upgrades first, so that the income is the saved level's, then its
// charge. The pay-outs go to _specialBuildingsEarnings rather than straight to the bank, because
// SetData empties the bank after the replay.
void PlayerData::LoadCarStations(int upLevel, bool onFire, float OfflineSeconds, int index, float SavedfillAmount) {
    if (index < 0 || index >= static_cast<int>(CarStations.size()) || !CarStations[index]) return;
    CarStation& station = *CarStations[index];
    for (int n = 0; n < upLevel; ++n) station.Upgrade();
    // A burning station earns nothing for the offline time and keeps the charge it was saved with.
    if (onFire) {
        SetFill(station.ChargeImage, SavedfillAmount);
        return;
    }
    SetFill(station.ChargeImage, OfflineCycles(OfflineSeconds, SavedfillAmount, CarStationCycleSeconds,
                                               station.CurrentIncome, _specialBuildingsEarnings));
}
