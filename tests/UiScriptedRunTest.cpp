/*
 * Plays a long scripted session through the harness and then holds the upgrade and laboratory
 * purchases against the money that is left. Purchases pairs the object names of each purchase with
 * a function for its price and the rule for comparing; prices and balance come from the live
 * singletons, while button states and texts come from a StateDump snapshot that Entry searches by
 * name. Snapshot, balance and prices have to describe the same moment, so no frame may run between
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "core/Labratory.h"
#include "economy/ElectricityManagement.h"
#include "economy/SubstationsControl.h"
#include "hazards/Voltammeter.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"
#include "tests/UiGame.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIUpgrade.h"

namespace {

// The dump's entry of the object with this name (its path ends with it).
const nlohmann::ordered_json* Entry(const nlohmann::ordered_json& table, const std::string& name) {
    // Compares the whole last segment of the path: "A/TrainUpgradeBtn" matches "TrainUpgradeBtn",
    // but "A/MyTrainUpgradeBtn" does not, because the character before the name must be a slash.
    // The size test comes first so that this index cannot fall below zero. The first match wins,
    // and the result points into the table, which must outlive it.
    for (auto it = table.begin(); it != table.end(); ++it) {
        const std::string& path = it.key();
        const bool endsWithName = path.size() > name.size() && path[path.size() - name.size() - 1] == '/' &&
                                  path.compare(path.size() - name.size(), std::string::npos, name) == 0;
        if (path == name || endsWithName) return &it.value();
    }
    return nullptr;
}

// One thing to buy, with all the buttons that offer it; names ending in _Notif are the pop-up's
// copies and must agree with the panel's.
struct Purchase {
    std::vector<std::string> buttons;
    std::string costText;  // empty: none to check
    // Called at the check, so it follows the levels reached by then.
    std::function<double()> price;
    // When set, a balance equal to the price counts as too little.
    bool strictlyMore = false;
};

double StationPrice(int n) {
    ::CarStation* s = UIUpgrade::instance->CarStationOf(n);
    // A station's first purchase is its unlocking, which has a price of its own; n counts from 1.
    return s->Unlocked() ? s->NextUpgradeCost : s->UnlockCost;
}

std::vector<Purchase> Purchases() {
    // Regions count from 1 and the array from 0. The price functions below copy this lambda with
    // [=], because a reference to it would dangle once the table is returned.
    auto cables = [](int n) -> Voltammeter& { return *UIUpgrade::instance->Voltammeters[n - 1]; };
    std::vector<Purchase> out = {
        {{"PowerPlantUpgradeBtn", "PowerPlantUpgradeBtn_Notif"}, "TEXT_PowerPlantNextCost",
         [] { return ElectricityManagement::instance->NextUpgradeCost; }, true},
        {{"TrainUpgradeBtn", "TrainUpgradeBtn_Notif"}, "TEXT_TrainNextCost",
         [] { return Train::instance->Unlocked() ? Train::instance->NextUpgradeCost : Train::instance->UnlockCost; }},
        {{"Region03UnlockBTN"}, "TEXT_Region03_UNLOCK", [] { return UIUpgrade::instance->Region03UnlockPrice; }},
        {{"BTN_OfflineModeEarnings"}, "TEXT_OfflineModeCost",
         [] { return Labratory::instance->OfflineEarningsMoneyToBuy[Labratory::instance->CurrentOfflineModeEarningLevel]; }},
        {{"BTN_TimeTravel"}, "TEXT_TimeTravelCost",
         [] { return Labratory::instance->TimeTravelMoneyToBuy[Labratory::instance->CurrentTimeTravelLevel]; }},
    };
    for (int n = 1; n <= 4; ++n) {
        // Gives "01" to "04"; the single zero in front suits one-digit numbers only.
        const std::string nn = std::to_string(n).insert(0, 1, '0');
        out.push_back({{"CarStation" + nn + "UpgradeBtn", "CarStation" + nn + "UpgradeBtn_Notif"}, "TEXT_CarStation" + nn,
                       [n] { return StationPrice(n); }});
    }
    for (int n = 1; n <= 2; ++n) {
        const std::string nn = std::to_string(n).insert(0, 1, '0');
        // Holds below the top level, where UpgradeNum still points at a next upgrade; at the top
        // the cost text shows FullPotentialRepairCost instead.
        out.push_back({{"Region" + nn + "Cables"}, "TEXT_Voltammeter" + nn + "UpgradeCost",
                       [=] { return cables(n).UpgradeCosts[cables(n).UpgradeNum]; }, n > 1});
        out.push_back({{"Region" + nn + "CablesPLUSrepair", "Region" + nn + "CablesPLUSrepair_Notif"},
                       "TEXT_Voltammeter" + nn + "RepairAndUpgradeCost",
                       [=] { return cables(n).UpgradeCosts[cables(n).UpgradeNum] + cables(n).RepairCosts[cables(n).UpgradeNum]; },
                       n > 1});
    }
    return out;
}

}  // namespace

// The scripted run of sim/scripts: it earns, buys from every panel, jumps ten minutes ahead, and ends
// with money between the prices. Every purchase's buttons then say exactly whether the money pays it
// (the power plant and the cables of regions 2 to 4 ask for strictly more), and every cost text shows
// the price.
TEST(UiScriptedRun, EveryButtonAndCostTextFollowsTheMoneyAfterBuyingFromEveryPanel) {
    Harness h;
    // The counter is static and may already include loads from earlier tests, so the check below
    // uses the difference.
    const int loads = zt::SceneManager::loadCount();
    std::ostringstream notes;
    ScriptRunner::Run(h, ScriptRunner::ParseFile(ZENTORIA_SOURCE_DIR "/sim/scripts/buy_from_every_panel.script"), notes);
    EXPECT_EQ(notes.str(), "");
    // The jump loaded the scene anew in this process, and the away screen told the ten minutes' earnings.
    EXPECT_EQ(zt::SceneManager::loadCount(), loads + 1);
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
    EXPECT_NE(h.text("AwayTimeText"), "");
    // These levels prove that the script's purchases went through; without them the loop below
    // could pass on a game in which little was bought.
    EXPECT_EQ(Labratory::instance->CurrentTimeTravelLevel, 1);
    EXPECT_EQ(Labratory::instance->CurrentOfflineModeEarningLevel, 2);
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, 30);
    const auto dump = StateDump::Capture();
    const double money = Bank::instance->CurrentTotal();
    for (const Purchase& p : Purchases()) {
        const double price = p.price();
        const bool pays = p.strictlyMore ? money > price : money >= price;
        for (const auto& name : p.buttons) {
            const auto* entry = Entry(dump["buttons"], name);
            ASSERT_TRUE(entry) << name;
            // Compared in both directions: a button that is on without the money fails just like
            // one that is off with it.
            EXPECT_EQ((*entry)["interactable"].get<bool>(), pays) << name << " at " << price << " with " << money;
        }
        const auto* text = Entry(dump["texts"], p.costText);
        ASSERT_TRUE(text) << p.costText;
        EXPECT_EQ((*text)["text"].get<std::string>(), AbbrevationUtility::AbbreviateNumber(price)) << p.costText;
    }
}
