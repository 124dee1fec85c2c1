#pragma once
#include <vector>

#include "hazards/AbstractRobbable.h"

namespace zt {
class Animator;
class BoxCollider;
class Button;
class GameObject;
}  // namespace zt
class CarStation;
class Distribution;
class RegionVoltammeter;
class SubPole;
class TrainStation;
class UISubstationBillboard;

// The record of one region: whether it is bought and supplied, what it earns per second, whether all
// its houses are lit, and the links to its houses, buildings, poles, cable meter and billboard.
class Substation : public AbstractRobbable {
public:
    int ID = 0;  // the region number, 1 to 4
    Distribution* distribution = nullptr;
    UISubstationBillboard* uiSubstationBillboard = nullptr;
    std::vector<SubPole*> subPoles;
    ::CarStation* CarStation = nullptr;
    RegionVoltammeter* regionVoltammeter = nullptr;
    TrainStation* trainStation = nullptr;
    zt::Button* NextSubUnlockBTN = nullptr;  // the purchase button of the next region
    std::vector<zt::GameObject*> SecurityUpgrades;  // entries may be empty
    zt::GameObject* CarStationUIButton = nullptr;   // may be absent
    zt::GameObject* ThiefCar = nullptr;
    zt::Animator* thiefCarAnimator = nullptr;
    zt::BoxCollider* thiefCollider = nullptr;
    bool OnFire = false;
    double BeforeFireIncome = 0;
    float OnFireTimer = 0;
    bool HasFullFunctionality = false;
    float eachHouseIncome = 0;  // the nominal income of one house
    int SecurityNotificationID = 0;
    bool BeingRobbed = false;
    int CurrentThievesCount = 0;

    bool InNetwork() const { return _inNetwork; }
    void SetInNetwork(bool value) { _inNetwork = value; }
    bool Unlocked() const { return _unlocked; }
    // Buying the region: opens it to thieves, its buildings and security to the player, and makes it the
    // active region.
    void SetUnlocked(bool value);
    double CurrentIncome() const { return currentIncome; }
    // A burning region earns nothing, whatever is assigned.
    void SetCurrentIncome(double value) { currentIncome = OnFire ? 0 : value; }
    double TotalRobbedAmount() const { return _TotalRegionRobbedAmount; }
    void SetTotalRobbedAmount(double value) { _TotalRegionRobbedAmount = value; }

    void LightUpNewHouse();
    // The region's cables work again; the power plant may grow once no region burns.
    void RepairCables();
    // The region's cables burn: it earns nothing and the power plant may not grow until the repair.
    void RegionCablesOnFire();
    void MakeSecure() override;
    void AddSecurityUpgradesUI();
    // The region's unsecured poles become targets of thieves.
    void SubscribeToRobbery();
    // A thief starts taking `amount` of the region's income per second; the income stays at least 0.
    void RobberyNegative_Impact(double amount);
    // A thief leaves and gives `amount` back; the billboard turns white again with the region's last thief.
    void RobberyStopped_Impact(double amount);

    void Awake() override;
    void Update() override;
    // The billboard reads what the region draws now (its income and the boost's extra load) in the
    // frames drawn.
    void OnWillRender() override;

    static constexpr float FireReminderSeconds = 10;

private:
    void SubscribeTrainStation();

    bool _inNetwork = false;
    bool _unlocked = false;
    double currentIncome = 0;
    double _TotalRegionRobbedAmount = 0;
};
