#pragma once
#include <array>

// The balance of the game: every price, income, capacity and timing that the scene gives the game,
// each with the reason for its value. The scene builders read them from here, and so can the
// simulation and the tests; change a value here and nowhere else.
namespace Balance {

inline constexpr int Regions = 4;

// ---- Power plant ----
// Each of the first ten levels adds this much per second: region 1 fills in about 12 minutes of play.
inline constexpr double BaseProduction = 150;
// Well below the 5000 a first game starts with, so the intro's first upgrade can be bought at once.
inline constexpr double BaseCost = 2000;
// The first band's multiplier, so that the production at start follows BaseProduction x level.
inline constexpr float StartProductionMultiplier = 1;

// ---- Regions ----
// Houses per region: the level bands of the power plant (10, 20, 30 and 40 levels) light one house each.
inline constexpr std::array<int, Regions> HousesPerRegion = {10, 20, 30, 40};
// A region's nominal income per house is the production that each upgrade lighting its houses adds,
// so that a repair gives back exactly what a fire took.
inline constexpr std::array<float, Regions> EachHouseIncome = {static_cast<float>(BaseProduction), 750, 1200, 1650};
// Region 2 costs a little under three minutes of a full region 1 (1,500 per second at level 10).
inline constexpr double Region02UnlockPrice = 250'000;
// Region 3: about three minutes of a full region 2 (16,500 per second at level 30).
inline constexpr double Region03UnlockPrice = 3'000'000;
// Region 4: about four minutes of a full region 3 (52,500 per second at level 60).
inline constexpr double Region04UnlockPrice = 12'000'000;
// Progress bar steps: the houses of each region, so each bar fills with its region.
inline constexpr std::array<int, Regions> ProgressSteps = HousesPerRegion;

// The income of the whole network once region `region` (0 to 3) and every region before it are full.
constexpr double NetworkIncomeWhenFull(int region) {
    double income = 0;
    for (int r = 0; r <= region; ++r) income += static_cast<double>(EachHouseIncome[r]) * HousesPerRegion[r];
    return income;
}
static_assert(NetworkIncomeWhenFull(0) == 1'500 && NetworkIncomeWhenFull(1) == 16'500 &&
              NetworkIncomeWhenFull(2) == 52'500 && NetworkIncomeWhenFull(3) == 118'500);

// ---- Laboratory ----
// Offline earnings are capped at two hours until the laboratory raises the cap.
inline constexpr float OfflineLimitSeconds = 7200;
// Offline earnings open at level 12 (about 20 minutes into the first game).
inline constexpr double BaseProductionForOfflineModeEarning = 3'000;
// The first purchase is a minute of that income, each next one four times the last; four purchases,
// since the saved level counts four at most.
inline constexpr std::array<double, 4> OfflineEarningsMoneyToBuy = {150'000, 600'000, 2'400'000, 9'600'000};
// The time jump opens when region 2 is full (16,500 per second): ten minutes then earn about 9.9M.
inline constexpr double BaseProductionForTimeTravel = NetworkIncomeWhenFull(1);
// Every jump costs well under what it pays at the income of the time it is usually bought, the last
// one (40M) still paying back with the 71M of a full network.
inline constexpr std::array<double, 5> TimeTravelMoneyToBuy = {2'500'000, 5'000'000, 10'000'000, 20'000'000, 40'000'000};

// ---- Car stations (at level n above 1 a station earns n x base x the multiplier) ----
// The unlock costs under four minutes of the network's income when its region is bought, so a player who
// saves for it has it within ten minutes of the region. Region 1's is out of reach until its tutorial has
// explained it: a first game holds about 17,500 when that tutorial comes (the alarm before it waits for the
// plant's 16,200 upgrade), and a player who skips the tutorials needs two minutes of level 2 to save it.
inline constexpr std::array<double, Regions> CarStationUnlockCost = {35'000, 400'000, 4'000'000, 10'000'000};
// Per 30-second charge, so that the stations and the train earn about a third of the houses' income once
// bought (a quarter to a half is the aim): the boost, which speeds only them, is then worth tapping for.
// Region 1's pays back its unlock in six minutes, the soonest of the four: it is the first building bought.
inline constexpr std::array<double, Regions> CarStationBaseIncome = {3'000, 20'000, 80'000, 200'000};
// Prices grow by 60 % per level, from a first upgrade at 1.6 x the unlock (CarStationBaseCost)...
inline constexpr float CarStationCostGrowth = 1.6f;
// ...while a level's income grows by 1.5 bases, so a few levels stay worth buying.
inline constexpr float CarStationIncomeMultiplier = 1.5f;
constexpr double CarStationBaseCost(int region) { return CarStationUnlockCost[region] * CarStationCostGrowth; }
// A charge takes 30 s without boost, as the offline credit counts it: the energy of a charge over the
// charging rate. The rate is also what each bought station adds to the boostable extra production.
inline constexpr float CarStationChargeEnergy = 30;
inline constexpr float CarStationChargeRate = 1;
static_assert(CarStationChargeEnergy / CarStationChargeRate == 30);

// ---- Train (the same formulas, one train for every region) ----
// Bought once region 2 runs: about a minute of a full region 2.
inline constexpr double TrainUnlockCost = 1'000'000;
// Its income is worth two car stations of region 2.
inline constexpr double TrainBaseIncome = 60'000;
// The base of the upgrade prices: the first upgrade costs it x the growth (2.25M), about twice the unlock.
inline constexpr double TrainBaseCost = 1'500'000;
// Prices grow slower than the car stations' (50 % per level): one train serves the whole network.
inline constexpr float TrainCostGrowth = 1.5f;
// A level's income grows by 1.2 bases (the unlock already earns 1.2 bases).
inline constexpr float TrainIncomeMultiplier = 1.2f;
// A charge takes 120 s without boost, as the offline credit counts it.
inline constexpr float TrainChargeEnergy = 120;
inline constexpr float TrainChargeRate = 1;
static_assert(TrainChargeEnergy / TrainChargeRate == 120);
// Between two stations the train is out of sight this long: long enough to be a journey, short enough
// that a loop of four stations (4 x (120 + 3 + 1 + 8 + 1 + 0.5) s) stays under ten minutes.
inline constexpr float TrainJourneySeconds = 8;
// The wait after the train has slid into a station, before it charges again.
inline constexpr float TrainArrivalSeconds = 0.5f;

// ---- Cable capacity (the voltammeters) ----
// Six levels per region, the last a repair-only level.
inline constexpr int VoltammeterTopLevel = 5;
// Prices and capacities scale with the network's income once the region is full, so that an upgrade
// is always a few minutes of play.
inline constexpr std::array<double, Regions> RegionFullIncome = {NetworkIncomeWhenFull(0), NetworkIncomeWhenFull(1),
                                                                 NetworkIncomeWhenFull(2), NetworkIncomeWhenFull(3)};
// The load a train standing in a region's station puts on the region's cables.
inline constexpr double TrainStandingLoad = 300;
// The most a region's cables carry without boost: every house lit, its car station charging and the
// train standing in its station.
constexpr double RegionFullLoad(int region) {
    return static_cast<double>(EachHouseIncome[region]) * HousesPerRegion[region] + CarStationChargeRate + TrainStandingLoad;
}
// Capacity per level as a multiple of that load. At level 0 a full region reads 77 %, under the 80 %
// a careful player taps to and the 84 % fire mark, so the houses and buildings alone never burn at any
// level and only a boost does; each level leaves room for a longer boost.
inline constexpr std::array<double, VoltammeterTopLevel + 1> CapacityFactor = {1.3, 1.6, 2.0, 2.5, 3.2, 4.0};
static_assert(1 / CapacityFactor[0] < 0.8);
// Upgrade prices in seconds of that income, doubling per level; the top level sells only repairs.
inline constexpr std::array<double, VoltammeterTopLevel + 1> UpgradeCostSeconds = {40, 80, 160, 320, 640, 0};
// A repair bought with an upgrade costs half the upgrade.
inline constexpr double RepairCostShare = 0.5;
// A repair at the top level: two minutes of full income.
inline constexpr double TopLevelRepairSeconds = 120;

// ---- Thieves and security ----
// Two security poles per region: two thieves can work one region at once, and each region's security
// is two purchases.
inline constexpr int PolesPerRegion = 2;
// A thief comes every 45 to 120 seconds: often enough to be watched for, rarely enough that a player who
// taps him away within a few seconds loses well under 2 % of the income.
inline constexpr float ThiefMinimumWaitSeconds = 45;
inline constexpr float ThiefMaximumWaitSeconds = 120;
// A thief takes a fifth of his region's income from his arrival until he is tapped away, so that he
// matters in every region and never takes more than the region earns.
inline constexpr double ThiefShare = 0.2;
// A region earning less than this is not worth a thief's trip: a fifth of region 1's first house.
inline constexpr double ThiefLeastTake = EachHouseIncome[0] * ThiefShare;
// The thief car's arrival and drive away, in seconds: long enough to see it come and go.
inline constexpr float ThiefArriveSeconds = 2.5f;
inline constexpr float ThiefLeaveSeconds = 1.5f;
// Security for a pole: about a minute of a region 1 that is half lit (750 per second), so it is a choice in
// region 1 and cheap later; and twice what a first game holds when the thieves' tutorial explains it.
inline constexpr std::array<float, Regions> PoleSecurityPrice = {45'000, 45'000, 45'000, 45'000};

// ---- Notifications and status lamps ----
// An icon over a region's building waits this long after a switch, the camera's glide to the region
// (0.8 s) being nearly over, and then follows its target at this pace.
inline constexpr float NotificationTrackSeconds = 0.7f;
// Icons keep this many pixels from the left and bottom edges (and a tenth of the screen from the others).
inline constexpr float NotificationScreenMargin = 10;
// An icon is 140 x 160 canvas units: 70 x 80 pixels on a 540 x 960 phone, a clear thumb target.
inline constexpr float NotificationIconWidth = 140, NotificationIconHeight = 160;
// It bobs 18 units up and down, a little under once a second: it draws the eye without looking nervous.
inline constexpr float NotificationBobHeight = 18;
inline constexpr float NotificationBobPerSecond = 0.8f;
// On a region switch an icon is shown at 0.8 of its size: it rests on the button without covering the
// money strip's traffic light above it (on every shape of screen), and is still 112 units wide to tap.
inline constexpr float NotificationOnSwitchScale = 0.8f;
// With the whole network on view an icon shrinks with the world, to no less than half its size: about
// 35 pixels wide at 540x960, still a badge that reads, and small enough to leave the billboards and
// dials beside its target uncovered.
inline constexpr float NotificationZoomedOutScale = 0.5f;
// A pop-up standing beside its target on a wide screen gives up a little of its size rather than cover
// what it is about: the whole network's view leaves a fire's substation a little less than a pop-up's
// width on either side at 1280x720 and 1920x1080. At this share its close button keeps 92 canvas units
// (63 pixels at 1280x720, over a touch's 48) and its texts read.
inline constexpr float NotificationPopUpBesideSmallestScale = 0.85f;
// The arrow at the edge of the view for a warning elsewhere: smaller than an icon, since it only says
// where to look, yet large enough at 540x960 for its mark to be read.
inline constexpr float NotificationArrowSize = 132, NotificationArrowMarkSize = 76;
// A blinking status lamp is lit half a second and dark a third: a beat the eye catches from aside.
inline constexpr float StatusLampOnSeconds = 0.5f;
inline constexpr float StatusLampOffSeconds = 0.3f;

// ---- Layout ----
// The billboards, the REVIVE buttons and the other labels over the world are built for an upright phone;
// a wide or square screen shows the world about half as large against the HUD, and they shrink with it
// so as to cover no more of their buildings, but to no less than three quarters of their size: a REVIVE
// button keeps 80 canvas units of height (55 pixels on a 1280x720 phone held sideways, over the 48 of
// a touch) and the plant's figures stay readable at arm's length.
inline constexpr float SmallestWorldLabelScale = 0.75f;

// ---- Saving ----
// A crash or a power cut loses at most this much play (seconds of real time).
inline constexpr float AutoSaveSeconds = 60;

}  // namespace Balance
