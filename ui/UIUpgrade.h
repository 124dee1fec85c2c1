#pragma once
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Button;
class Text;
}  // namespace zt
class CarStation;
class Substation;
class Voltammeter;

// The upgrade panel: every purchase of the power plant, the train, the car stations, the cables and the
// regions 2 to 4, with its cost texts and the buttons that turn into repair buttons while cables burn.
class UIUpgrade : public zt::Component {
public:
    static inline zt::Handle<UIUpgrade> instance;

    zt::Text* TEXT_PowerPlantNextCost = nullptr;
    zt::Text* TEXT_PowerPlantNextCost_Notif = nullptr;
    zt::Text* TEXT_Region02_UNLOCK = nullptr;
    zt::Text* TEXT_Region03_UNLOCK = nullptr;
    zt::Text* TEXT_Region04_UNLOCK = nullptr;
    double Region02UnlockPrice = 0;
    double Region03UnlockPrice = 0;
    double Region04UnlockPrice = 0;
    zt::Button* PowerPlantUpgradeBtn = nullptr;
    zt::Button* Region02UnlockBTN = nullptr;
    zt::Button* Region03UnlockBTN = nullptr;
    zt::Button* Region04UnlockBTN = nullptr;
    zt::Button* Region01Cables = nullptr;
    zt::Button* Region02Cables = nullptr;
    zt::Button* Region03Cables = nullptr;
    zt::Button* Region04Cables = nullptr;
    zt::Button* Region01CablesPLUSrepair = nullptr;
    zt::Button* Region02CablesPLUSrepair = nullptr;
    zt::Button* Region03CablesPLUSrepair = nullptr;
    zt::Button* Region04CablesPLUSrepair = nullptr;
    zt::Button* Region01CablesPLUSrepair_Notif = nullptr;
    zt::Button* Region02CablesPLUSrepair_Notif = nullptr;
    zt::Button* Region03CablesPLUSrepair_Notif = nullptr;
    zt::Button* Region04CablesPLUSrepair_Notif = nullptr;
    std::array<zt::Text*, 4> TEXT_VoltammetersUpgradeCost{};
    std::array<zt::Text*, 4> TEXT_VoltammetersRepairAndUpgradeCost{};
    std::array<zt::Text*, 4> TEXT_VoltammetersNotificationCost{};
    std::array<zt::Text*, 4> TEXT_VoltammetersNotificationButtonText{};
    std::array<zt::Button*, 3> SwitchControlls{};  // regions 2, 3, 4
    std::array<Voltammeter*, 4> Voltammeters{};
    zt::Text* TEXT_TrainNextCost = nullptr;
    zt::Text* TEXT_TrainNextCost_Notif = nullptr;
    zt::Text* TEXT_CarStation01 = nullptr;
    zt::Text* TEXT_CarStation02 = nullptr;
    zt::Text* TEXT_CarStation03 = nullptr;
    zt::Text* TEXT_CarStation04 = nullptr;
    std::array<zt::Text*, 4> TEXT_CarStations{};  // by car station ID 0 to 3
    std::array<zt::Text*, 4> TEXT_CarStations_Notif{};
    ::CarStation* CarStation01 = nullptr;
    ::CarStation* CarStation02 = nullptr;
    ::CarStation* CarStation03 = nullptr;
    ::CarStation* CarStation04 = nullptr;

    // Click handlers.
    void PowerPlantUpgrade();
    void TrainUpgrade();
    void CarStation_01_Upgrade();
    void CarStation_02_Upgrade();
    void CarStation_03_Upgrade();
    void CarStation_04_Upgrade();
    void Cables01();
    void Cables02();
    void Cables03();
    void Cables04();
    void Repair_Cables01();
    void Repair_Cables02();
    void Repair_Cables03();
    void Repair_Cables04();
    // Also replayed by the restore for every region whose switch was usable.
    void Region_02_Unlock();
    void Region_03_Unlock();
    void Region_04_Unlock();

    // The unlock prices of the train and the car stations, for a first game.
    void FirstGameNumbers();
    void ChangeCableBtnToRepair(int voltammeterID);
    void InteractableRepairBtn(int voltammeterID, bool interactable);
    void AppearRepairButtons(zt::Button* RepairBtn, zt::Button* CableBtn, bool fullPotential);
    // Every cost text of the panel from the owners' current prices.
    void RefreshCostTexts();
    // The power plant's next price in both of its cost texts; "MAX" once the plant is at its top level.
    void ShowPowerPlantCost(double nextCost, bool atTopLevel);
    // The next price of car station `id` (0 to 3) and of the train, in both of their texts.
    void ShowCarStationCost(int id, double cost);
    void ShowTrainCost(double cost);

    // Region N's buttons (N = 1 to 4); null outside that range.
    zt::Button* CableButton(int region) const;
    zt::Button* RepairButton(int region) const;
    zt::Button* RepairButtonNotif(int region) const;
    ::CarStation* CarStationOf(int region) const;
    // The substation of region N: the one that owns car station N in the scene.
    Substation* SubstationOf(int region) const;
    // Region N's lock button and unlock price (N = 2 to 4).
    zt::Button* UnlockButton(int region) const;
    double UnlockPrice(int region) const;

    void Awake() override;
    void Start() override;

private:
    void UnlockRegion(int region);
    void RepairCables(int region);

    // Each region's substation as last looked up, for its car station and a version of the hierarchy:
    // the buttons that follow the money ask for them at every payment.
    struct FoundSubstation {
        const ::CarStation* station = nullptr;
        std::uint64_t at = 0;
        Substation* substation = nullptr;
    };
    mutable std::array<FoundSubstation, 5> _substations{};
};
