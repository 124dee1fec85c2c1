/*
 * Writes the upgrade panel's cost texts and passes its clicks on. Plant, train, car station and
 * plain cable clicks go straight to their owners with no price check here, while region unlocks
 * and cable repairs are checked against the bank first. The lookups number regions from 1 and
 * return null or 0 outside their range, whereas the arrays of texts and voltammeters start at 0,
 * hence the offsets between them.
 */
#include "ui/UIUpgrade.h"

#include "platform/SingleInstance.h"
#include <string>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "hazards/Voltammeter.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIButtonsController.h"
#include "ui/UIManager.h"

namespace {
// What the power plant's cost texts show once the plant is at its top level.
constexpr const char* MaxLevelCostText = "MAX";
// The caption of a cable button once it only repairs.
constexpr const char* RepairCaption = "REPAIR";
// The preference that records the last region bought.
constexpr const char* StationKey = "station";

void Write(zt::Text* text, double amount) {
    if (text) text->text = AbbrevationUtility::AbbreviateNumber(amount);
}
void Show(zt::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
// Acts on the object above the button, so whatever else sits under that parent appears and
// disappears with it.
void ShowParent(zt::Button* button, bool shown) {
    if (!button) return;
    if (auto* parent = button->transform().parent())
        parent->gameObject().SetActive(shown);
}
}  // namespace

void UIUpgrade::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    // Must come before the refresh: ShowCarStationCost writes through this array, and a null entry
    // is skipped without a word.
    TEXT_CarStations = {TEXT_CarStation01, TEXT_CarStation02, TEXT_CarStation03, TEXT_CarStation04};
    RefreshCostTexts();
}

// The first showing of the panel can come after a first game's set-up or a restore has written the
// prices, so it writes what the owners ask now rather than their starting prices.
void UIUpgrade::Start() { RefreshCostTexts(); }

void UIUpgrade::ShowPowerPlantCost(double nextCost, bool atTopLevel) {
    const std::string cost = atTopLevel ? MaxLevelCostText : AbbrevationUtility::AbbreviateNumber(nextCost);
    if (TEXT_PowerPlantNextCost) TEXT_PowerPlantNextCost->text = cost;
    if (TEXT_PowerPlantNextCost_Notif) TEXT_PowerPlantNextCost_Notif->text = cost;
}

// Also at creation, before the plant and the train have registered themselves: they are then looked up.
void UIUpgrade::RefreshCostTexts() {
    auto* plant = ElectricityManagement::instance ? ElectricityManagement::instance.get()
                                                  : scene().FindObjectOfType<ElectricityManagement>(true);
    auto* train = Train::instance ? Train::instance.get() : scene().FindObjectOfType<Train>(true);
    if (plant) {
        // Without a positive next cost, both texts show the plant's base cost and its own panel
        // update is not called.
        if (plant->NextUpgradeCost > 0) {
            plant->UpdateUpgradePanel();
        } else {
            Write(TEXT_PowerPlantNextCost, plant->BaseCost);
            Write(TEXT_PowerPlantNextCost_Notif, plant->BaseCost);
        }
    }
    if (train) ShowTrainCost(train->NextPrice());
    // Stations are numbered from 1 and their texts from 0, so station 3 writes to element 2.
    for (int n = 1; n <= 4; ++n)
        if (::CarStation* station = CarStationOf(n)) ShowCarStationCost(n - 1, station->NextPrice());
    for (auto* v : Voltammeters)
        if (v) v->UpdateUpgradePanel();
    Write(TEXT_Region02_UNLOCK, Region02UnlockPrice);
    Write(TEXT_Region03_UNLOCK, Region03UnlockPrice);
    Write(TEXT_Region04_UNLOCK, Region04UnlockPrice);
}

void UIUpgrade::ShowCarStationCost(int id, double cost) {
    // One check covers both arrays, as each has four elements; an ID of -1 or 4 is ignored.
    if (id < 0 || id >= static_cast<int>(TEXT_CarStations.size())) return;
    Write(TEXT_CarStations[id], cost);
    Write(TEXT_CarStations_Notif[id], cost);
}

void UIUpgrade::ShowTrainCost(double cost) {
    Write(TEXT_TrainNextCost, cost);
    Write(TEXT_TrainNextCost_Notif, cost);
}

void UIUpgrade::FirstGameNumbers() {
    // Writes only the panel's own texts; the notification texts keep what they showed.
    if (auto* train = Train::instance.get()) Write(TEXT_TrainNextCost, train->UnlockCost);
    for (int n = 1; n <= 4; ++n)
        if (::CarStation* station = CarStationOf(n)) Write(TEXT_CarStations[n - 1], station->UnlockCost);
}

zt::Button* UIUpgrade::CableButton(int region) const {
    switch (region) {
        case 1: return Region01Cables;
        case 2: return Region02Cables;
        case 3: return Region03Cables;
        case 4: return Region04Cables;
        default: return nullptr;
    }
}

zt::Button* UIUpgrade::RepairButton(int region) const {
    switch (region) {
        case 1: return Region01CablesPLUSrepair;
        case 2: return Region02CablesPLUSrepair;
        case 3: return Region03CablesPLUSrepair;
        case 4: return Region04CablesPLUSrepair;
        default: return nullptr;
    }
}

zt::Button* UIUpgrade::RepairButtonNotif(int region) const {
    switch (region) {
        case 1: return Region01CablesPLUSrepair_Notif;
        case 2: return Region02CablesPLUSrepair_Notif;
        case 3: return Region03CablesPLUSrepair_Notif;
        case 4: return Region04CablesPLUSrepair_Notif;
        default: return nullptr;
    }
}

::CarStation* UIUpgrade::CarStationOf(int region) const {
    switch (region) {
        case 1: return CarStation01;
        case 2: return CarStation02;
        case 3: return CarStation03;
        case 4: return CarStation04;
        default: return nullptr;
    }
}

Substation* UIUpgrade::SubstationOf(int region) const {
    ::CarStation* station = CarStationOf(region);
    if (!station) return nullptr;
    // Looked up again only when an object changed parent, activity or life since.
    FoundSubstation& found = _substations[static_cast<std::size_t>(region)];
    const std::uint64_t now = zt::GameObject::hierarchyVersion();
    // Both the station and the hierarchy version have to match, so assigning another car station
    // also forces a new search. A search that finds nothing is remembered too, and is repeated
    // only after one of the two changes.
    if (found.station != station || found.at != now)
        found = {station, now, station->gameObject().GetComponentInParent<Substation>(true)};
    return found.substation;
}

zt::Button* UIUpgrade::UnlockButton(int region) const {
    switch (region) {
        case 2: return Region02UnlockBTN;
        case 3: return Region03UnlockBTN;
        case 4: return Region04UnlockBTN;
        default: return nullptr;
    }
}

double UIUpgrade::UnlockPrice(int region) const {
    switch (region) {
        case 2: return Region02UnlockPrice;
        case 3: return Region03UnlockPrice;
        case 4: return Region04UnlockPrice;
        default: return 0;
    }
}

void UIUpgrade::PowerPlantUpgrade() {
    if (auto* plant = ElectricityManagement::instance.get()) plant->Upgrade();
}

void UIUpgrade::TrainUpgrade() {
    if (auto* train = Train::instance.get()) train->Upgrade();
}

void UIUpgrade::CarStation_01_Upgrade() {
    if (CarStation01) CarStation01->Upgrade();
}
void UIUpgrade::CarStation_02_Upgrade() {
    if (CarStation02) CarStation02->Upgrade();
}
void UIUpgrade::CarStation_03_Upgrade() {
    if (CarStation03) CarStation03->Upgrade();
}
void UIUpgrade::CarStation_04_Upgrade() {
    if (CarStation04) CarStation04->Upgrade();
}

void UIUpgrade::Cables01() {
    // Plain cable purchases pass false; RepairCables passes true to the same method.
    if (Voltammeters[0]) Voltammeters[0]->Upgrade(false);
}
void UIUpgrade::Cables02() {
    if (Voltammeters[1]) Voltammeters[1]->Upgrade(false);
}
void UIUpgrade::Cables03() {
    if (Voltammeters[2]) Voltammeters[2]->Upgrade(false);
}
void UIUpgrade::Cables04() {
    if (Voltammeters[3]) Voltammeters[3]->Upgrade(false);
}

void UIUpgrade::Repair_Cables01() { RepairCables(1); }
void UIUpgrade::Repair_Cables02() { RepairCables(2); }
void UIUpgrade::Repair_Cables03() { RepairCables(3); }
void UIUpgrade::Repair_Cables04() { RepairCables(4); }

// A repair is bought at its price (equal money is enough), and only while the region burns: the same
// rule in every region, so a player holding exactly the price is never left without repair or revive.
void UIUpgrade::RepairCables(int region) {
    // The region indexes the array unchecked, so callers must pass 1 to 4, as the four click
    // handlers do.
    Voltammeter* v = Voltammeters[region - 1];
    if (!v || !v->Unlocked || !v->substation || !v->substation->OnFire) return;
    // At full potential the price is not compared here and no buttons are swapped:
    // AppearRepairButtons left the cable button in place for this case, so there is nothing to
    // swap back.
    if (v->FullPotential) {
        v->Upgrade(true);
        return;
    }
    // Holding 500 against a price of 500 goes through; holding 499 returns with nothing changed.
    if (!v->HasPricesAtLevel(true) || !Bank::instance || Bank::instance->CurrentTotal() < v->RepairPrice()) return;
    v->Upgrade(true);
    v->substation->RepairCables();
    // Undoes the swap made by AppearRepairButtons, so the region offers its cable button again.
    Show(RepairButton(region), false);
    Show(CableButton(region), true);
}

void UIUpgrade::Region_02_Unlock() { UnlockRegion(2); }
void UIUpgrade::Region_03_Unlock() { UnlockRegion(3); }
void UIUpgrade::Region_04_Unlock() { UnlockRegion(4); }

// A region is bought once: a second purchase of an owned region is refused.
void UIUpgrade::UnlockRegion(int region) {
    const double price = UnlockPrice(region);
    zt::Button* lock = UnlockButton(region);
    Substation* substation = SubstationOf(region);
    Bank* bank = Bank::instance.get();
    // Every refusal comes before the money is taken, so a refused purchase leaves the bank, the
    // substation and the buttons as they were. Calling this again for an owned region therefore
    // costs nothing.
    if (!bank || !substation || substation->Unlocked()) return;
    if (bank->CurrentTotal() < price) return;
    bank->TakeFromBank(price);
    zt::Audio::Play(zt::SoundCue::RegionBought);
    substation->SetUnlocked(true);
    if (auto* ui = UIManager::instance.get()) ui->ConstraintProduction(true);
    // Holds a single region number, overwritten by each purchase: after buying region 2 and then 3
    // it reads 3.
    zt::Preferences::SetInt(StationKey, region);
    if (lock) {
        lock->transition = zt::Button::Transition::None;
        lock->SetInteractable(false);
    }
    // The switches start at region 2, so region 4 uses element 2. A region below 2 would index
    // before the array; the three handlers pass only 2 to 4.
    if (zt::Button* sw = SwitchControlls[region - 2]) sw->SetInteractable(true);
    Show(CableButton(region), true);
    if (lock)
        if (auto* animator = lock->gameObject().GetComponentInParent<zt::Animator>(true)) animator->SetTrigger("Unlock");
    // The bank announced the price before the region was open; its cable buttons follow the money now.
    if (auto* buttons = UIButtonsController::instance.get()) buttons->ConstraintIntractability();
}

void UIUpgrade::ChangeCableBtnToRepair(int voltammeterID) {
    zt::Button* cable = CableButton(voltammeterID);
    // CableButton is null outside 1 to 4, so this return also keeps the array index below in
    // range.
    if (!cable) return;
    if (auto* label = cable->label()) label->text = RepairCaption;
    if (auto* t = TEXT_VoltammetersNotificationButtonText[voltammeterID - 1]) t->text = RepairCaption;
    // Hides the button's parent after the caption has changed; InteractableRepairBtn with true
    // brings it back.
    ShowParent(cable, false);
}

// Shows or hides the cable button's parent object; the button's own interactable state is not
// touched.
void UIUpgrade::InteractableRepairBtn(int voltammeterID, bool interactable) { ShowParent(CableButton(voltammeterID), interactable); }

void UIUpgrade::AppearRepairButtons(zt::Button* RepairBtn, zt::Button* CableBtn, bool fullPotential) {
    // At full potential the cable button stays in view and is made usable. Otherwise the repair
    // button takes its place until RepairCables swaps them back.
    if (fullPotential) {
        if (CableBtn) CableBtn->SetInteractable(true);
        return;
    }
    Show(RepairBtn, true);
    Show(CableBtn, false);
}
