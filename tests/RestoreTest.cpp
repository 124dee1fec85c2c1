/*
 * Starts games from prepared saves and checks what comes back: money earned while away, purchases,
 * charges, fires and security. Most tests build a RestoredGame, which writes preferences and a
 * save, loads the scene and runs one frame; the assertions then read the game's singletons. The
 * order matters, because the save has to be written and the wall clock moved before the scene
 * loads. Further tests cover unreadable saves, the moments at which the game saves by itself, and
 * a save that is edited by hand and loaded again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "hazards/RegionVoltammeter.h"
#include "ui/UIControlRoom.h"
#include "core/GameManager.h"
#include "core/Labratory.h"
#include "core/OfflineManager.h"
#include "core/PlayerData.h"
#include "core/UILabratory.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "economy/House.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/Cables.h"
#include "hazards/Robbery.h"
#include "hazards/SubPole.h"
#include "hazards/Voltammeter.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "sim/EventWatch.h"
#include "tutorials/FirstGame.h"
#include "sim/Harness.h"
#include "scene/Balance.h"
#include "tests/SampleRecords.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIManager.h"

using zt::Preferences;

namespace {

constexpr float Limit = Balance::OfflineLimitSeconds;
// A bank total at or above this marks the credit that the replay spends from; the amounts the
// tests expect lie far below it.
constexpr double ReplayCreditFloor = 1e300;

struct Away {
    // Wall-clock seconds between the save and the start; a negative value sets the clock back.
    double seconds = 0;
    // Written along with the save, in seconds; it caps the time that is credited.
    float limit = Limit;
    bool timeJump = false;
};

// A later game started from a save written `away.seconds` before the start.
class RestoredGame {
public:
    // The clock moves after the save is written and before the scene loads, so the restore finds a
    // save that is `away.seconds` old. Moved earlier, the time would not count as time away.
    explicit RestoredGame(const Data& saved, Away away = {}) {
        Preferences::SetInt(StringKeys::FIRST_GAME, 0);
        Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, 1);  // past the thieves' tutorial too
        if (away.timeJump) Preferences::SetInt(StringKeys::TIME_TRAVELER, 1);
        EXPECT_TRUE(SaveSystem::SaveOnShutDown(saved, away.limit));
        game.passWallTime(away.seconds);
        Start();
    }
    // A later game started with what `prepare` leaves in the data folder.
    explicit RestoredGame(const std::function<void()>& prepare) {
        // Set before `prepare` runs, so that `prepare` can still change or delete it. The thieves'
        // key is left to `prepare`, unlike in the constructor above.
        Preferences::SetInt(StringKeys::FIRST_GAME, 0);
        prepare();
        Start();
    }
    // Members are destroyed in reverse order, `deposits` before `game`, so the listener that
    // appends to it is taken off while both still exist.
    ~RestoredGame() { Bank::OnRecieveIncome.Remove(this); }
    // The listeners capture this object's address, so a copy or a move would leave them pointing
    // at the wrong one.
    RestoredGame(const RestoredGame&) = delete;
    RestoredGame& operator=(const RestoredGame&) = delete;

    // The money that the restore left in the bank, before any income tick.
    double restoredMoney() const {
        // Searches backwards for the last total at or above the floor and returns the one after
        // it: {1e300, 1095, 1100} gives 1095. If no such total exists, or nothing follows it, the
        // result is NaN, which fails every comparison with an expected amount.
        for (std::size_t i = deposits.size(); i-- > 0;)
            if (deposits[i] >= ReplayCreditFloor) return i + 1 < deposits.size() ? deposits[i + 1] : NAN;
        return NAN;
    }
    double totalIncome() const { return SubstationsControl::instance->TotalIncome; }
    PlayerData& player() const { return *PlayerData::instance; }
    UIManager& hud() const { return *UIManager::instance; }

    // As a member it is built before either constructor's body, so preferences and saves are
    // written with the harness already in place. It starts without a scene; Start loads one when
    // the save is ready.
    Harness game{Harness::WithoutScene()};
    std::vector<double> deposits;  // the bank's money after each deposit
    int fullResets = 0;

private:
    // The replay makes its deposits during the first frame, so the listeners must be added before
    // it. Added later, they would miss the large credit that restoredMoney looks for.
    void Start() {
        game.load("GameScene");
        Bank::OnRecieveIncome.Add(this, [this] { deposits.push_back(Bank::instance->CurrentTotal()); });
        GameManager::FullReset.Add(this, [this] { ++fullResets; });
        game.frames(1);
    }
};

// --- Offline time ---

struct OfflineCase {
    const char* name;
    Away away;
    // Seconds of income expected once the limit, the rounding up and the time jump have been
    // applied.
    double creditedSeconds;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.name; }

class OfflineTime : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineTime, CreditsTheNetworkIncomeForEveryStartedSecond) {
    const auto& c = GetParam();
    RestoredGame r(RegionOneGame(), c.away);
    const double earnings = r.totalIncome() * c.creditedSeconds;
    ASSERT_GT(r.totalIncome(), 0);
    // The 1000 is the money in RegionOneGame's record. With 95 s away the bank must hold 1000 plus
    // 95 times the network's income per second.
    EXPECT_DOUBLE_EQ(r.restoredMoney(), 1000 + earnings);
    EXPECT_EQ(r.hud().AwayTimeText->text, AbbrevationUtility::AbbreviateNumber(earnings));
    // A time jump is used up by the restore that credits it; otherwise the next start would credit
    // it again.
    EXPECT_EQ(Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
}

// The limit itself is rounded up too: 500 s away under a limit of 90.5 s gives 91, where rounding
// only the time away would give 90.5. The lambda makes each case's name part of the test's name,
// so names have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Restore, OfflineTime,
    ::testing::Values(OfflineCase{"NoTimeAway", {0}, 0}, OfflineCase{"WithinTheLimit", {95}, 95},
                      OfflineCase{"CappedByTheLimit", {10000, 7200}, 7200},
                      OfflineCase{"FractionalLimitCountsTheStartedSecond", {500, 90.5f}, 91},
                      OfflineCase{"TimeJumpIsTenMinutesWhateverThePassedTimeAndLimit", {5000, 300, true}, 600},
                      OfflineCase{"ClockSetBackCreditsNothing", {-300}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Restore, ABrokenStoredLimitFallsBackOnTheGamesOwn) {
    // The time away is far beyond any sensible limit and the stored limit is infinite, so only the
    // fallback can bound the credit.
    RestoredGame r(RegionOneGame(), {1e9, std::numeric_limits<float>::infinity()});
    const double own = OfflineManager::instance->OfflineLimitSeconds;
    EXPECT_DOUBLE_EQ(r.restoredMoney(), 1000 + r.totalIncome() * std::ceil(own));
}

TEST(Restore, ClockSetBackKeepsTheSavedFills) {
    Data saved = RegionOneGame();
    saved.UpgradeLevelCarStation01 = 1;
    saved.FillAmountCarStation01 = 0.25f;
    saved.UpgradeLevelTrain = 1;
    saved.FillAmountTrain = 0.75f;
    // The save lies an hour in the future, which must neither pay money nor move a charge in
    // either direction.
    RestoredGame r(saved, {-3600});
    EXPECT_FLOAT_EQ(r.player().CarStations[0]->ChargeImage->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Train::instance->ChargeImage->fillAmount(), 0.75f);
    EXPECT_DOUBLE_EQ(r.restoredMoney(), 1000);
    // The player's log tells it once.
    const auto logs = r.game.logs(zt::LogType::Warning);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& m) { return m.find("in the future") != std::string::npos; }),
              1)
        << ::testing::PrintToString(logs);
}

// --- The replay ---

TEST(Restore, LevelOneBuysNoRegionAndNoUpgrade) {
    Data saved = RegionOneGame();
    saved.UpgradeLevelPowerPlant = 1;
    // The saved switches claim regions 2 to 4, but at plant level 1 they must not be enough to
    // unlock them.
    saved.InteractiveR2Switch = saved.InteractiveR3Switch = saved.InteractiveR4Switch = true;
    RestoredGame r(saved);
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, 1);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(r.player().Substations[i]->Unlocked()) << "region " << i + 1;
    EXPECT_TRUE(r.player().Substations[0]->Unlocked());
}

TEST(Restore, VoltammeterLevelsReplayAsSaved) {
    Data saved = RegionOneGame();
    saved.UpgradeLevelVoltammeter01 = 2;
    RestoredGame r(saved);
    EXPECT_EQ(r.player().Voltammeters[0]->UpgradeNum, 2);
    // The level's capacity, and the needle reading the restored houses against it.
    const Voltammeter& dial = *r.player().Voltammeters[0];
    // The saved level is the index into the table of capacities, so level 2 reads entry 2.
    EXPECT_DOUBLE_EQ(dial.FullPowerPotential, dial.FullPowerPotentialUpgrades[2]);
    EXPECT_FLOAT_EQ(dial.HandleLerpValue, static_cast<float>(dial.TotalCurrentWattInVoltammeter / dial.FullPowerPotential));
    EXPECT_GT(dial.HandleLerpValue, 0);
    // Region 2's dial was not bought: -1 stands for locked, while 0, as in the second game below,
    // means unlocked without an upgrade.
    EXPECT_EQ(r.player().Voltammeters[1]->UpgradeNum, -1);
    EXPECT_FALSE(r.player().Voltammeters[1]->Unlocked);

    Data unlockedOnly = RegionOneGame();
    RestoredGame u(unlockedOnly);
    EXPECT_EQ(u.player().Voltammeters[0]->UpgradeNum, 0);
    EXPECT_TRUE(u.player().Voltammeters[0]->Unlocked);
}

TEST(Restore, CarStationWorkedExample) {
    struct Case {
        float savedFill;
        int payouts;
        float fill;
    };
    // The results imply a cycle of 30 s, so 75 s are two whole cycles, each with a payout, and
    // half a bar. From 0.5 the half reaches exactly 1.0, which stays full and is not yet paid.
    // From 0.6 it reaches 1.1, which pays a third time and leaves 0.1.
    for (const Case& c : {Case{0.5f, 2, 1.0f}, Case{0.6f, 3, 0.1f}}) {
        Data saved = RegionOneGame();
        saved.UpgradeLevelCarStation01 = 1;
        saved.FillAmountCarStation01 = c.savedFill;
        RestoredGame r(saved, {75});
        const double income = r.player().CarStations[0]->CurrentIncome;
        ASSERT_GT(income, 0);
        // The houses' income for the same 75 s comes on top of the station's payouts.
        EXPECT_DOUBLE_EQ(r.restoredMoney(), 1000 + 75 * r.totalIncome() + c.payouts * income) << c.savedFill;
        EXPECT_NEAR(r.player().CarStations[0]->ChargeImage->fillAmount(), c.fill, 1e-5f) << c.savedFill;
    }
}

TEST(Restore, ACarStationRestoredFullPaysAndChargesAgain) {
    Data saved = RegionOneGame();
    saved.UpgradeLevelCarStation01 = 1;
    saved.FillAmountCarStation01 = 0.5f;
    RestoredGame r(saved, {75});  // the worked example: the bar ends exactly full
    CarStation& station = *r.player().CarStations[0];
    EXPECT_EQ(station.ChargeImage->fillAmount(), 1.0f);
    const std::size_t before = r.deposits.size();
    // The restore left the full bar unpaid; these frames must make the payment and start the bar
    // again from empty.
    r.game.frames(2);
    ASSERT_GT(r.deposits.size(), before);
    EXPECT_LT(station.ChargeImage->fillAmount(), 0.01f);
    // The next charge takes the station's whole cycle.
    const double cycle = station.BaseElectricityForCharge / station.BaseExtraPerSecForCharge;
    // Half a second short of the 30 s cycle the bar stands near 0.98; one second later it has paid
    // and stands near 0.02. A wrong rate, or a charge that did not restart at zero, would miss one
    // of the two bounds.
    r.game.advance(cycle - 0.5);
    EXPECT_GT(station.ChargeImage->fillAmount(), 0.95f);
    r.game.advance(1);
    EXPECT_LT(station.ChargeImage->fillAmount(), 0.05f);
}

TEST(Restore, ATrainRestoredHalfChargedPaysAfterHalfACharge) {
    Data saved = RegionOneGame();
    saved.UpgradeLevelTrain = 1;
    saved.FillAmountTrain = 0.5f;
    RestoredGame r(saved);
    const Train& train = *Train::instance;
    // The charge still missing divided by the charge gained per second: with a train cycle of 120
    // s, half a bar takes 60 s. At 59.5 s the fill is about 0.996 and still unpaid, and at 60.5 s
    // it has been paid.
    const double half = 0.5 * train.BaseElectricityForCharge / train.BaseExtraPerSecForCharge;
    r.game.advance(half - 0.5);
    EXPECT_GT(train.ChargeImage->fillAmount(), 0.99f);
    EXPECT_FALSE(train.ChargePaid());
    r.game.advance(1);
    EXPECT_TRUE(train.ChargePaid());
    // It waits in the station, then leaves with an empty bar.
    r.game.advance(3);
    EXPECT_LT(train.ChargeImage->fillAmount(), 0.01f);
}

TEST(Restore, BoughtBuildingsFeedTheBoostAndTheSavedRegionIsInTheCircuit) {
    Data saved = LateGameRecord();
    // Regions count from 0 here, so 2 is the third region, whose car station and voltammeter are
    // expected in the circuit below.
    saved.CurrentActiveRegion = 2;
    RestoredGame r(saved);
    ASSERT_GT(saved.UpgradeLevelTrain, 0);
    // The base boost is the sum of the charge rates of the bought buildings only; a station that
    // is still locked must add nothing.
    double rates = Train::instance->BaseExtraPerSecForCharge;
    for (CarStation* station : r.player().CarStations)
        if (station->Unlocked()) rates += station->BaseExtraPerSecForCharge;
    EXPECT_EQ(PowerBoostManager::instance->GetBaseExtra(), rates);
    EXPECT_EQ(PowerBoostManager::instance->GetCurrentExtraProduction(), 0);
    EXPECT_EQ(UIControlRoom::instance->CurrentActiveRegion(), 2);
    EXPECT_EQ(ElectricCircuit::instance->CurrentBoostables[0], r.player().CarStations[2]);
    EXPECT_TRUE(r.player().Substations[2]->regionVoltammeter->InCircuit());
    // Every station of a bought region is on the line once, in region order, and the train is in region 1.
    std::vector<int> expected;
    for (int i = 0; i < 4; ++i)
        if (r.player().Substations[i]->Unlocked()) expected.push_back(i);
    EXPECT_EQ(Train::instance->AnimationTriggers->AvailableStations, expected);
    EXPECT_EQ(Train::instance->CurrentStation, r.player().Substations[0]->trainStation);
}

TEST(Restore, BurningRegionKeepsItsCarStationFillTheTrainEarnsAnyway) {
    Data saved = RegionOneGame();
    saved.UpgradeLevelCarStation01 = 2;
    saved.FillAmountCarStation01 = 0.4f;
    saved.UpgradeLevelTrain = 1;
    saved.FillAmountTrain = 0.5f;
    saved.OnFireRegion01 = true;
    RestoredGame r(saved, {200});
    const double trainIncome = Train::instance->CurrentIncome;
    ASSERT_GT(trainIncome, 0);
    EXPECT_TRUE(r.player().Substations[0]->OnFire);
    // With region 1 burning the network earns nothing, so all the money credited below comes from
    // the train.
    EXPECT_EQ(r.totalIncome(), 0);
    EXPECT_FLOAT_EQ(r.player().CarStations[0]->ChargeImage->fillAmount(), 0.4f);
    // 200 s: one whole cycle of 120 s, and the 80 s left with the saved 60 s pass a full bar once more.
    EXPECT_DOUBLE_EQ(r.restoredMoney(), 1000 + 2 * trainIncome);
    // The 80 s left over and the saved 60 s make 140 s; the second payout takes 120 s of them and
    // leaves 20 s in the bar.
    EXPECT_NEAR(Train::instance->ChargeImage->fillAmount(), 20.f / 120.f, 1e-5f);
}

TEST(Restore, ARegionRestoredBurningIsDarkUntilTheRepairGivesItsIncomeBack) {
    Data saved = RegionOneGame();
    saved.OnFireRegion01 = true;
    RestoredGame r(saved);
    Substation& region = *r.player().Substations[0];
    // A reference, not a copy, so the check after the repair sees the game's own list emptied.
    const auto& dark = region.distribution->TemporaryOffHouses;
    // Every house counted as on must be in the list of darkened ones; a house left out would stay
    // lit during the fire.
    ASSERT_EQ(static_cast<int>(dark.size()), region.distribution->OnCounts);
    for (auto* renderer : dark) EXPECT_EQ(renderer->color, renderer->gameObject().GetComponent<House>()->OffColor);
    // The fire shows on the map and the dial reads nothing, as after a fire in play.
    EXPECT_TRUE(Cables::instance->VFXRegionsFire[0]->activeSelf());
    EXPECT_FALSE(Cables::instance->TemporaryOnFireCables[0].empty());
    EXPECT_EQ(r.player().Voltammeters[0]->BaseWatt(), 0);

    region.RepairCables();
    EXPECT_FALSE(Cables::instance->VFXRegionsFire[0]->activeSelf());
    EXPECT_GT(r.player().Voltammeters[0]->BaseWatt(), 0);
    EXPECT_FALSE(region.OnFire);
    EXPECT_TRUE(dark.empty());
    // The repaired region is the only one earning, so the network's total must equal its income
    // per house times its houses that are on.
    EXPECT_DOUBLE_EQ(r.totalIncome(), region.eachHouseIncome * region.distribution->OnCounts);
}

TEST(Restore, PowerPlantStaysLockedWhileARegionBurns) {
    Data saved = RegionOneGame();
    saved.OnFireRegion01 = true;
    // The save itself allows the upgrade, so the fire has to override it, both right after the
    // restore and once loading has ended.
    saved.CanUpgrade = true;
    RestoredGame r(saved);
    EXPECT_FALSE(r.hud().CanUpgradePowerPlant);
    // Longer than the loading bar's four seconds, so the end of loading gets its chance to unlock
    // the buttons.
    r.game.advance(5);
    ASSERT_TRUE(GameManager::instance->LoadingFinished());
    EXPECT_FALSE(r.hud().CanUpgradePowerPlant);
    for (auto* button : r.hud().PowerPlantUpgradeButtons) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->interactable()) << button->gameObject().name;
    }

    // The same region without a fire becomes upgradable after the same five seconds, which ties
    // the lock above to the fire.
    RestoredGame calm(RegionOneGame());
    calm.game.advance(5);
    EXPECT_TRUE(calm.hud().CanUpgradePowerPlant);
}

TEST(Restore, LaboratoryLevelsCostNothing) {
    Data saved = RegionOneGame();
    saved.OfflineModeEarningsUpgradeNumber = 2;
    saved.TimeTravelUpgradeNumber = 1;
    RestoredGame r(saved, {10});
    EXPECT_EQ(Labratory::instance->CurrentOfflineModeEarningLevel, 2);
    EXPECT_EQ(Labratory::instance->CurrentTimeTravelLevel, 1);
    EXPECT_FLOAT_EQ(OfflineManager::instance->OfflineLimitSeconds, r.game.get<OfflineManager>()->OfflineLimitSeconds);
    // A price charged for any replayed laboratory level would show here as money missing from the
    // saved 1000 and the ten seconds of income.
    EXPECT_DOUBLE_EQ(r.restoredMoney(), 1000 + 10 * r.totalIncome());
}

// A game saved before the thieves' tutorial started (the first game ended, the player quit at once) still
// gets its thieves: the first one is staged at once and asks for the tutorial.
TEST(Restore, ThievesAreArmedOnEveryRestoreWhateverTheirTutorialKey) {
    for (bool started : {false, true}) {
        // The constructor that takes a record sets the thieves' key to 1, so this one is used and
        // the key is written by hand.
        RestoredGame r([started] {
            ASSERT_TRUE(SaveSystem::SaveOnShutDown(RegionOneGame(), Limit));
            Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, started ? 1 : 0);
        });
        ASSERT_TRUE(Robbery::instance);
        EXPECT_TRUE(Robbery::instance->Armed()) << started;
        // Only a game whose thieves' tutorial has not started gets a staged robbery; the thieves
        // are armed in both.
        EXPECT_EQ(Robbery::instance->StagedRobberyPending(), !started) << started;
    }
}

TEST(Restore, SecurityReplaysOnItsPolesWhichThievesThenLeaveAlone) {
    // Region by region: its poles in order, then its substation.
    Data saved = RegionOneGame();
    // Region 1 fills the first three entries: index 1 is Pole0101, index 2 its substation. Index 3
    // is then Pole0200, the first pole of region 2.
    saved.SecurityUpgrades = {false, true, false, true, false, false, false, false, false, false, false, false};
    RestoredGame r([&saved] {
        ASSERT_TRUE(SaveSystem::SaveOnShutDown(saved, Limit));
        Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, 1);
    });
    // In an id the first two digits are the region, counted from 1, and the last two the pole,
    // counted from 0.
    auto pole = [&r](const char* id) { return r.game.find(std::string("Pole") + id)->GetComponent<SubPole>(); };
    auto offered = [&r](const char* id) { return r.game.find(std::string("Pole") + id + "SecurityRow")->activeSelf(); };
    EXPECT_FALSE(pole("0100")->IsSecured);
    EXPECT_TRUE(pole("0101")->IsSecured);
    EXPECT_TRUE(pole("0200")->IsSecured);  // bought before a restore could lose region 2
    EXPECT_EQ(pole("0101")->spriteRenderer->sprite, pole("0101")->SecuredSprite);
    // The row that offers security stays visible only for a pole that does not have it yet.
    EXPECT_TRUE(offered("0100"));
    EXPECT_FALSE(offered("0101"));
    EXPECT_EQ(Robbery::instance->RobbableBuildings, std::vector<IRobbable*>{pole("0100")});
    // Region 2 bought later brings only its unsecured pole to the thieves.
    SubstationsControl::instance->Substations[1]->SetUnlocked(true);
    EXPECT_EQ(Robbery::instance->RobbableBuildings, (std::vector<IRobbable*>{pole("0100"), pole("0201")}));
    // Collecting the record again must give the same list in the same order, or the next save
    // would move security to other poles.
    EXPECT_EQ(r.player().GetData().SecurityUpgrades, saved.SecurityUpgrades);
}

TEST(Restore, LateGameReplaysEverySavedPurchase) {
    const Data saved = LateGameRecord();
    RestoredGame r(saved);
    Data expected = saved;
    // The game holds clamped values, so the expected record is clamped with the same limits before
    // the two are compared.
    expected.Clamp(r.player().RobbableBuildings.size(), r.player().Limits());

    Data live = r.player().GetData();
    EXPECT_EQ(live.UpgradeLevelPowerPlant, 100);
    EXPECT_EQ(live.SecurityUpgrades, expected.SecurityUpgrades);
    EXPECT_DOUBLE_EQ(r.restoredMoney(), saved.TotalSavedMoney);
    // With no time away only the money moves (the income tick has paid since) and the charges by a frame.
    live.TotalSavedMoney = expected.TotalSavedMoney;
    // Each pair joins a live fill, by pointer, with the saved value. Once the fill is found close
    // enough it is overwritten with the saved one, so that the frame's charge does not upset the
    // exact comparison of whole records at the end.
    for (auto [now, then] : {std::pair{&live.FillAmountCarStation01, expected.FillAmountCarStation01},
                             {&live.FillAmountCarStation02, expected.FillAmountCarStation02},
                             {&live.FillAmountCarStation03, expected.FillAmountCarStation03},
                             {&live.FillAmountCarStation04, expected.FillAmountCarStation04},
                             {&live.FillAmountTrain, expected.FillAmountTrain}}) {
        EXPECT_NEAR(*now, then, 0.01f);
        *now = then;
    }
    // Everything but the money and the fills must match exactly, so a purchase that the replay or
    // GetData loses fails here.
    EXPECT_EQ(live, expected);
}

// --- Start of a later game ---

TEST(LaterGame, LoadingBarTakesFourSecondsOfGameTimeThenShowsTheEarnings) {
    RestoredGame r(RegionOneGame(), {60});
    EXPECT_TRUE(r.hud().LoadingScreen->activeInHierarchy());
    EXPECT_FALSE(GameManager::instance->LoadingFinished());
    // 3.9 s and then 4.1 s in all bracket the four seconds of the bar: the away screen must still
    // be hidden at the first and have replaced the loading screen at the second.
    r.game.advance(3.9);
    EXPECT_FALSE(r.hud().AwayScreen->activeInHierarchy());
    r.game.advance(0.2);
    EXPECT_TRUE(r.hud().AwayScreen->activeInHierarchy());
    EXPECT_FALSE(r.hud().LoadingScreen->activeInHierarchy());
    EXPECT_TRUE(GameManager::instance->LoadingFinished());
    EXPECT_EQ(r.hud().AwayTimeText->text, AbbrevationUtility::AbbreviateNumber(60 * r.totalIncome()));
}

TEST(LaterGame, ABoughtTimeJumpSavesReloadsAndCreditsTenMinutes) {
    Data saved = RegionOneGame();
    saved.TotalSavedMoney = 1e9;
    // A limit of 60 s, far below the jump's 600 s, shows that the jump ignores it.
    RestoredGame r(saved, {0, 60});
    ASSERT_FALSE(Labratory::instance->TimeTravelMoneyToBuy.empty());
    UILabratory::instance->TimeTravelBtn();
    // Read before any further frame, so the purchase must have reached the file at once, while the
    // reload is still to come.
    auto written = SaveSystem::TryLoadPlayer();
    ASSERT_TRUE(written) << written.reason;
    EXPECT_EQ(written.data->TimeTravelUpgradeNumber, 1);
    EXPECT_EQ(Preferences::GetInt(StringKeys::TIME_TRAVELER), 1);

    r.game.passWallTime(5000);  // more than the limit of 60 s, and more than ten minutes
    r.game.frames(2);           // the reload, then the new scene's start
    EXPECT_EQ(Preferences::GetInt(StringKeys::TIME_TRAVELER), 0);
    EXPECT_EQ(Labratory::instance->CurrentTimeTravelLevel, 1);
    const double income = SubstationsControl::instance->TotalIncome;
    EXPECT_EQ(UIManager::instance->AwayTimeText->text, AbbrevationUtility::AbbreviateNumber(600 * income));
    // A lower bound, since income may already have been paid on top of the credit.
    EXPECT_GE(Bank::instance->CurrentTotal(), written.data->TotalSavedMoney + 600 * income);
}

// --- Saves that cannot be read ---

TEST(BadSave, BackupIsRestoredAndThePlayerIsTold) {
    RestoredGame r([] {
        Data older = RegionOneGame();
        older.TotalSavedMoney = 777;
        ASSERT_TRUE(SaveSystem::SaveOnShutDown(older, Limit));
        // The second save turns the first into the backup. With the main file then overwritten,
        // the 777 can only come from that backup.
        ASSERT_TRUE(SaveSystem::SaveOnShutDown(RegionOneGame(), Limit));
        zt::TextFile::Replace(SaveSystem::SaveFile(), "not a save\n");
    });
    EXPECT_DOUBLE_EQ(r.restoredMoney(), 777);
    EXPECT_EQ(r.game.text("LoadingMessageText"), SaveSystem::BackupRestoredMessage);
    r.game.advance(4.1);
    EXPECT_TRUE(GameManager::instance->LoadingFinished());
}

TEST(BadSave, NoReadableSaveStartsANewFirstGame) {
    // A file that cannot be read and no file at all both lead to a new first game; only the
    // message differs.
    for (bool garbage : {true, false}) {
        RestoredGame r([garbage] {
            if (garbage) zt::TextFile::Replace(SaveSystem::SaveFile(), "\x01\x02 torn");
        });
        EXPECT_EQ(r.fullResets, 1);
        // The constructor had set this key to 0, so the game itself must have turned it back to 1.
        EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME), 1);
        EXPECT_EQ(r.game.text("LoadingMessageText"),
                  garbage ? SaveSystem::SaveLostMessage : SaveSystem::NoSaveMessage);
        r.game.advance(OfflineManager::NewGameMessageSeconds + 0.1);
        EXPECT_FALSE(r.hud().LoadingScreen->activeInHierarchy());
        EXPECT_TRUE(r.game.shown("FirstStartButton"));
        EXPECT_GE(Bank::instance->CurrentTotal(), FirstGame::StartingMoney);
    }
}

TEST(BadSave, LostPreferencesBesideASaveDoNotStartAFirstGame) {
    RestoredGame r([] {
        ASSERT_TRUE(SaveSystem::SaveOnShutDown(RegionOneGame(), Limit));
        // This also deletes the first-game key set by the constructor, leaving the save file as
        // the only sign of an earlier game.
        Preferences::DeleteAll();
    });
    EXPECT_EQ(r.fullResets, 0);
    // The default of 1 makes a key that was never written back fail the check.
    EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME, 1), 0);
    // 5 is the plant level in RegionOneGame's record, so the save was really replayed.
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, 5);
}

TEST(BadSave, ValuesOutOfRangeAreClampedAndTheGamePlaysOn) {
    Data saved = RegionOneGame();
    saved.TotalSavedMoney = std::numeric_limits<double>::quiet_NaN();
    saved.UpgradeLevelPowerPlant = 5000;
    saved.UpgradeLevelCarStation01 = -4;
    saved.UpgradeLevelTrain = 2'000'000'000;
    saved.UpgradeLevelVoltammeter01 = 1'000'000;
    saved.FillAmountCarStation01 = 7;
    saved.CurrentActiveRegion = 9;
    // More entries than there are buildings to secure; the list must come back cut to the number
    // of RobbableBuildings.
    saved.SecurityUpgrades.assign(500, true);
    saved.OfflineModeEarningsUpgradeNumber = -1;
    saved.TimeTravelUpgradeNumber = 1'000'000;
    RestoredGame r(saved);
    // Plays past the loading screen, so that the clamped values are also used by a running game.
    r.game.advance(5);
    Data live = r.player().GetData();
    EXPECT_EQ(live.UpgradeLevelPowerPlant, 100);
    // Region 9 becomes 3, the index of the fourth and last region.
    EXPECT_EQ(live.CurrentActiveRegion, 3);
    EXPECT_EQ(live.SecurityUpgrades.size(), r.player().RobbableBuildings.size());
    EXPECT_TRUE(std::isfinite(live.TotalSavedMoney));
    EXPECT_LE(live.UpgradeLevelVoltammeter01, r.player().Voltammeters[0]->maxUpgradeNum);
    EXPECT_FALSE(r.game.logs(zt::LogType::Warning).empty());
}

// --- When the game saves ---

TEST(Saving, FocusLossSavesOnlyAfterTheFirstGame) {
    {
        // The inner scope ends this first game before the later one is built.
        Harness first;
        zt::Application::NotifyFocus(false);
        EXPECT_FALSE(zt::TextFile::Exists(SaveSystem::SaveFile()));
        zt::Application::NotifyFocus(true);
    }

    RestoredGame r(RegionOneGame());
    // Moves the bank away from the restored amount, so a file that matches it must have been
    // written by the focus loss.
    Bank::instance->RecieveIncome(5);
    zt::Application::NotifyFocus(false);
    auto saved = SaveSystem::TryLoadPlayer();
    ASSERT_TRUE(saved) << saved.reason;
    EXPECT_DOUBLE_EQ(saved.data->TotalSavedMoney, Bank::instance->CurrentTotal());
    zt::Application::NotifyFocus(true);
}

TEST(Saving, EveryMinuteOfRealTimeAndAtQuit) {
    RestoredGame r(RegionOneGame());
    // The stored shutdown time serves as the sign of a save: it changes when the game saves after
    // the wall clock has moved.
    const auto first = Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME);
    // Wall time and game time are moved separately: 59 s is still short of the minute, and 2 s
    // more make 61, which must save.
    r.game.passWallTime(59);
    r.game.advance(58);
    EXPECT_EQ(Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME), first);
    r.game.passWallTime(2);
    r.game.advance(2);
    const auto second = Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME);
    EXPECT_NE(second, first);
    EXPECT_DOUBLE_EQ(SaveSystem::TryLoadPlayer().data->TotalSavedMoney, Bank::instance->CurrentTotal());

    Bank::instance->RecieveIncome(12345);
    const double atQuit = Bank::instance->CurrentTotal();
    // Without this second the save at quit could carry the same time as the one before and go
    // unnoticed.
    r.game.passWallTime(1);
    r.game.restart();
    EXPECT_NE(Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME), second);
    EXPECT_DOUBLE_EQ(SaveSystem::TryLoadPlayer().data->TotalSavedMoney, atQuit);
}

// --- Repairing a save by hand ---

#ifdef ZENTORIA_EXE
std::string RunCommand(const std::string& command) {
    std::string out;
    // popen runs the command through the shell, which the `<` in the encode call needs, and only
    // standard output is captured.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads until the pipe is empty, so the command can finish writing before pclose waits for
        // it. A failing exit status then fails the test.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return out;
}
#endif

TEST(SaveRepair, DecodedEditedAndEncodedSaveLoadsWithTheEditedValues) {
    RestoredGame r(RegionOneGame());
    // The game writes its save; the focus stays away, so the quit below does not save again.
    zt::Application::NotifyFocus(false);
    const auto folder = r.game.dataDir().string();

#ifdef ZENTORIA_EXE
    // The program runs as a separate process on this game's own data folder, quoted for the shell.
    const std::string exe = std::string(ZENTORIA_EXE) + " --data-dir '" + folder + "' save ";
    auto json = nlohmann::ordered_json::parse(RunCommand(exe + "decode"));
#else
    // Without the executable the same round trip is made in-process, through the record's JSON
    // form.
    auto json = SaveSystem::TryLoadPlayer().data->ToJson();
#endif
    json["TotalSavedMoney"] = 123456.5;
    json["UpgradeLevelPowerPlant"] = 12;
    json["UpgradeLevelVoltammeter01"] = 1;
#ifdef ZENTORIA_EXE
    const auto record = r.game.dataDir() / "edited.json";
    zt::TextFile::Replace(record, json.dump(2));
    RunCommand(exe + "encode < '" + record.string() + "'");
#else
    SaveSystem::SavePlayer(Data::FromJson(json));
#endif

    r.game.restart();  // the harness loads no scene of its own
    r.game.load("GameScene");
    r.game.frames(1);
    // Quitting must not have written the old game over the edited file, and neither may loading
    // it.
    EXPECT_DOUBLE_EQ(SaveSystem::TryLoadPlayer().data->TotalSavedMoney, 123456.5);
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, 12);
    EXPECT_EQ(PlayerData::instance->Voltammeters[0]->UpgradeNum, 1);
    EXPECT_GE(Bank::instance->CurrentTotal(), 123456.5);
}

}  // namespace
