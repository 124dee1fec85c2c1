#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The player's progress as the save file keeps it: money, upgrade levels, charge fills, security,
// fires, bought regions and laboratory levels. Build it by field name (designated initialisers).
struct Data {
    double TotalSavedMoney = 0;
    std::int32_t UpgradeLevelPowerPlant = 0;
    std::int32_t UpgradeLevelCarStation01 = 0;
    std::int32_t UpgradeLevelCarStation02 = 0;
    std::int32_t UpgradeLevelCarStation03 = 0;
    std::int32_t UpgradeLevelCarStation04 = 0;
    std::int32_t UpgradeLevelTrain = 0;
    std::int32_t UpgradeLevelVoltammeter01 = 0;
    std::int32_t UpgradeLevelVoltammeter02 = 0;
    std::int32_t UpgradeLevelVoltammeter03 = 0;
    std::int32_t UpgradeLevelVoltammeter04 = 0;
    float FillAmountCarStation01 = 0;
    float FillAmountCarStation02 = 0;
    float FillAmountCarStation03 = 0;
    float FillAmountCarStation04 = 0;
    float FillAmountTrain = 0;
    std::vector<bool> SecurityUpgrades;
    std::int32_t CurrentActiveRegion = 0;
    bool InteractiveR2Switch = false;
    bool InteractiveR3Switch = false;
    bool InteractiveR4Switch = false;
    double RevivePanelsOpenMoney = 0;
    bool CanUpgrade = false;
    std::int32_t OfflineModeEarningsUpgradeNumber = 0;
    std::int32_t TimeTravelUpgradeNumber = 0;
    bool OnFireRegion01 = false;
    bool OnFireRegion02 = false;
    bool OnFireRegion03 = false;
    bool OnFireRegion04 = false;

    bool operator==(const Data&) const = default;

    // Calls visit(name, field) for every field in declaration order; the one list of the JSON names.
    template <class Self, class Visit>
    static void ForEachField(Self& d, Visit&& visit);

    // One member per field, in field order.
    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    // Accepts the members in any order and any JSON number form (1, 1.0, 1e0); null stands for a float
    // that was not a number. A missing member keeps its default, an unknown one is ignored, a whole
    // number field given a fraction or a value beyond 32 bits is cut to a whole number in range (with
    // a warning). Throws std::invalid_argument naming the member for a value of the wrong type, and for
    // a text that is not a JSON object.
    static Data FromJson(const nlohmann::json& json);
    static Data FromJsonText(std::string_view text);

    // Largest levels that the restore may replay. The power plant's range is a rule of the game; the
    // others come from the scene's tables, and the defaults are only caps that stop a tampered record
    // from replaying millions of purchases.
    struct Limits {
        std::int32_t powerPlantMax = 100;
        std::int32_t carStationMax = 1000;
        std::int32_t trainMax = 1000;
        std::int32_t voltammeterMax = 1000;
        std::int32_t offlineEarningsMax = 1000;
        std::int32_t timeTravelMax = 1000;
    };
    // Brings every value of a loaded record into the range that the restore can replay: levels into
    // their ranges, the active region into 0 to 3, money that is negative, infinite or not a number to
    // 0, fills into 0 to 1 (not a number: 0), and SecurityUpgrades to one entry per robbable building
    // (missing entries unsecured). Logs a warning for every value changed; returns how many were.
    int Clamp(std::size_t robbableCount, const Limits& limits);
    int Clamp(std::size_t robbableCount) { return Clamp(robbableCount, Limits{}); }
};

template <class Self, class Visit>
void Data::ForEachField(Self& d, Visit&& visit) {
    visit("TotalSavedMoney", d.TotalSavedMoney);
    visit("UpgradeLevelPowerPlant", d.UpgradeLevelPowerPlant);
    visit("UpgradeLevelCarStation01", d.UpgradeLevelCarStation01);
    visit("UpgradeLevelCarStation02", d.UpgradeLevelCarStation02);
    visit("UpgradeLevelCarStation03", d.UpgradeLevelCarStation03);
    visit("UpgradeLevelCarStation04", d.UpgradeLevelCarStation04);
    visit("UpgradeLevelTrain", d.UpgradeLevelTrain);
    visit("UpgradeLevelVoltammeter01", d.UpgradeLevelVoltammeter01);
    visit("UpgradeLevelVoltammeter02", d.UpgradeLevelVoltammeter02);
    visit("UpgradeLevelVoltammeter03", d.UpgradeLevelVoltammeter03);
    visit("UpgradeLevelVoltammeter04", d.UpgradeLevelVoltammeter04);
    visit("FillAmountCarStation01", d.FillAmountCarStation01);
    visit("FillAmountCarStation02", d.FillAmountCarStation02);
    visit("FillAmountCarStation03", d.FillAmountCarStation03);
    visit("FillAmountCarStation04", d.FillAmountCarStation04);
    visit("FillAmountTrain", d.FillAmountTrain);
    visit("SecurityUpgrades", d.SecurityUpgrades);
    visit("CurrentActiveRegion", d.CurrentActiveRegion);
    visit("InteractiveR2Switch", d.InteractiveR2Switch);
    visit("InteractiveR3Switch", d.InteractiveR3Switch);
    visit("InteractiveR4Switch", d.InteractiveR4Switch);
    visit("RevivePanelsOpenMoney", d.RevivePanelsOpenMoney);
    visit("CanUpgrade", d.CanUpgrade);
    visit("OfflineModeEarningsUpgradeNumber", d.OfflineModeEarningsUpgradeNumber);
    visit("TimeTravelUpgradeNumber", d.TimeTravelUpgradeNumber);
    visit("OnFireRegion01", d.OnFireRegion01);
    visit("OnFireRegion02", d.OnFireRegion02);
    visit("OnFireRegion03", d.OnFireRegion03);
    visit("OnFireRegion04", d.OnFireRegion04);
}
