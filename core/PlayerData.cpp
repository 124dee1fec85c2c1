#include "core/PlayerData.h"

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "core/Labratory.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "hazards/ReviveManager.h"
#include "hazards/Voltammeter.h"
#include "platform/Button.h"
#include "platform/Scene.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

void PlayerData::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

// Security and the charge fills join the record with the buildings that own them.
Data PlayerData::GetData() const {
    Data d;
    if (auto* bank = Bank::instance.get()) d.TotalSavedMoney = bank->CurrentTotal();
    if (auto* plant = ElectricityManagement::instance.get()) d.UpgradeLevelPowerPlant = plant->CurrentUpgradeLevel;
    std::array<std::int32_t*, 4> stations{&d.UpgradeLevelCarStation01, &d.UpgradeLevelCarStation02,
                                          &d.UpgradeLevelCarStation03, &d.UpgradeLevelCarStation04};
    std::array<std::int32_t*, 4> meters{&d.UpgradeLevelVoltammeter01, &d.UpgradeLevelVoltammeter02,
                                        &d.UpgradeLevelVoltammeter03, &d.UpgradeLevelVoltammeter04};
    std::array<bool*, 4> fires{&d.OnFireRegion01, &d.OnFireRegion02, &d.OnFireRegion03, &d.OnFireRegion04};
    for (int i = 0; i < 4; ++i) {
        if (CarStations[i]) *stations[i] = CarStations[i]->CurrentUpgradeLevel;
        if (Voltammeters[i]) *meters[i] = Voltammeters[i]->UpgradeNum;
        if (Substations[i]) *fires[i] = Substations[i]->OnFire;
    }
    if (auto* train = Train::instance.get()) d.UpgradeLevelTrain = train->CurrentUpgradeLevel;
    if (auto* room = UIControlRoom::instance.get()) d.CurrentActiveRegion = room->CurrentActiveRegion();
    if (auto* panel = UIUpgrade::instance.get()) {
        std::array<bool*, 3> switches{&d.InteractiveR2Switch, &d.InteractiveR3Switch, &d.InteractiveR4Switch};
        for (int i = 0; i < 3; ++i)
            if (panel->SwitchControlls[i]) *switches[i] = panel->SwitchControlls[i]->interactable();
    }
    if (auto* revive = ReviveManager::instance.get()) d.RevivePanelsOpenMoney = revive->MoneyNeededToRevive;
    if (auto* ui = UIManager::instance.get()) d.CanUpgrade = ui->PowerPlantActiveInHeirachy;
    if (auto* lab = Labratory::instance.get()) {
        d.OfflineModeEarningsUpgradeNumber = lab->CurrentOfflineModeEarningLevel;
        d.TimeTravelUpgradeNumber = lab->CurrentTimeTravelLevel;
    }
    return d;
}
