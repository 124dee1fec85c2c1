/*
 * Plays the game through a harness and checks the power boost: taps multiply the extra production,
 * decay steps divide it back to the base the buildings give, and meanwhile the car station and the
 * train standing in the region on view charge faster. A full charge pays into the bank, which the
 * tests watch through its events. The shortcut functions read static instances, so a Game must be
 * built before they are used. Station and Region count regions from 1, while the control room and
 * the line's station numbers count from 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boost/BuildingTap.h"
#include "boost/CarStation.h"
#include "boost/ElectricCircuit.h"
#include "boost/PowerBoostManager.h"
#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "boost/TrainStation.h"
#include "boost/UIPowerTap.h"
#include "core/PlayerData.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "hazards/RegionVoltammeter.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/VirtualCamera.h"
#include "sim/EventWatch.h"
#include "tests/UiGame.h"
#include "ui/AbbrevationUtility.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIControlRoom.h"
#include "ui/UIPayoutPopUp.h"
#include "ui/UISelectionLamp.h"
#include "ui/UISpriteChanger.h"
#include "ui/UIUpgrade.h"

namespace {

// The expected values are worked out with the game's own factor, so they can be compared exactly
// and follow a change of balance.
constexpr double F = PowerBoostManager::BoostFactor;

PowerBoostManager& Boost() { return *PowerBoostManager::instance; }
UIPowerTap& Handle(Harness& h) { return *h.get<UIPowerTap>(); }
CarStation& Station(int region) { return *UIUpgrade::instance->CarStationOf(region); }
Substation& Region(int region) { return *UIUpgrade::instance->SubstationOf(region); }
UIControlRoom& Room() { return *UIControlRoom::instance; }
TrainAnimationTriggers& Line() { return *Train::instance->AnimationTriggers; }

// A first game with the plant started and plenty of money.
struct Game {
    Harness h;
    // The harness is a member declared before the constructor's body runs, so the scene already
    // stands when the plant is started and the bank is filled.
    Game() {
        StartPlant(h);
        Money(1e12);
    }
    // Unlocks in ascending order and starts from region 2 on each call. A second call with a
    // higher number therefore repeats the earlier unlocks, which must not add a station to the
    // line twice.
    void buyRegions(int upTo) {
        auto& panel = *UIUpgrade::instance;
        if (upTo >= 2) panel.Region_02_Unlock();
        if (upTo >= 3) panel.Region_03_Unlock();
        if (upTo >= 4) panel.Region_04_Unlock();
    }
    // The first Upgrade of a station is its purchase. The result is not checked here: with the
    // region not bought or the money short, the station comes back still locked.
    CarStation& buyStation(int region) {
        Station(region).Upgrade();
        return Station(region);
    }
    // One frame passes after each tap, so the taps take a little game time. The exact powers
    // expected later need each tap to fall within the second during which the decay waits.
    void tap(int times) {
        for (int i = 0; i < times; ++i) {
            Handle(h).OnUIBoostHandle();
            h.frames(1);
        }
    }
};

// The amount of every deposit into the bank while it lives.
struct Deposits {
    std::vector<double> amounts;
    // Starts from the money already there, so that the first deposit is not recorded together with
    // the whole balance.
    double last = Bank::instance->CurrentTotal();
    Deposits() {
        // The amount is worked out as the change of the total since the last event.
        Bank::OnRecieveIncome.Add(this, [this] {
            amounts.push_back(Bank::instance->CurrentTotal() - last);
            last = Bank::instance->CurrentTotal();
        });
        // Spending moves the mark without being recorded. Without this, a bank of 100 that spends
        // 30 and then receives 5 would note 75 - 100 = -25 instead of 5.
        Bank::OnLoseIncome.Add(this, [this] { last = Bank::instance->CurrentTotal(); });
    }
    // Both events are static and the handlers hold this object's address, so they must be removed
    // before it dies or a later deposit would call into freed memory.
    ~Deposits() {
        Bank::OnRecieveIncome.Remove(this);
        Bank::OnLoseIncome.Remove(this);
    }
    // Counts the deposits of one amount, leaving out other income. Near 1e12 neighbouring doubles
    // lie about 0.0001 apart, so a difference of totals is slightly off and an exact comparison
    // would miss payouts.
    int of(double amount) const {
        int n = 0;
        for (double a : amounts) n += std::abs(a - amount) < 0.01;  // the bank holds far more than a payout
        return n;
    }
};

// --- The boost and its decay ---

TEST(PowerBoost, WithNothingBoughtATapChangesNothingAndRaisesNothing) {
    Game g;
    EventWatch began(PowerBoostManager::ExtraPowerTriggered);
    Handle(g.h).OnUIBoostHandle();
    g.h.advance(3);
    // The base comes from the buildings bought, so it is 0 here. The handle's button stays hidden
    // as well, which is why the tap is made by a direct call.
    EXPECT_EQ(Boost().GetWholeExtraProduction(), 0);
    EXPECT_EQ(Boost().GetBaseExtra(), 0);
    EXPECT_EQ(began.count(), 0);
    EXPECT_FALSE(g.h.shown("PowerHandleButton"));
}

TEST(PowerBoost, TapsMultiplyAndDecayStepsReturnExactlyToTheBase) {
    for (int taps : {1, 10}) {
        Game g;
        g.buyStation(1);
        const double base = Boost().GetBaseExtra();
        ASSERT_GT(base, 0);
        ASSERT_TRUE(g.h.shown("PowerHandleButton"));
        EventWatch began(PowerBoostManager::ExtraPowerTriggered), ended(PowerBoostManager::ExtraPowerOut);
        g.tap(taps);
        double expected = base;
        // Multiplied step by step as the taps do it. A single power could round differently in the
        // last digit and fail the exact comparison.
        for (int i = 0; i < taps; ++i) expected *= F;
        EXPECT_EQ(Boost().GetWholeExtraProduction(), expected) << taps;
        EXPECT_EQ(Boost().GetCurrentExtraProduction(), expected - base) << taps;
        // Within the second after the last tap nothing decays.
        g.h.advance(0.9);
        EXPECT_EQ(Boost().GetWholeExtraProduction(), expected) << taps;
        // Then one division every 0.1 s, and the step that reaches the base clamps to it exactly.
        g.h.advance(0.1 * taps + 0.3);
        // Ten taps need ten divisions. The 0.9 s before and the 1.3 s here cover the one-second
        // wait, the ten steps of 0.1 s and a further step, should rounding leave the tenth a hair
        // above the base.
        EXPECT_EQ(Boost().GetWholeExtraProduction(), base) << taps;
        EXPECT_FALSE(Handle(g.h).MustHinder) << taps;
        // The events mark the start and the end of a whole boost, not its steps: ten taps still
        // give one of each.
        EXPECT_EQ(began.count(), 1) << taps;
        EXPECT_EQ(ended.count(), 1) << taps;
    }
}

TEST(PowerBoost, HinderStepClampsAtTheBaseAndSaysSo) {
    Game g;
    g.buyStation(1);
    const double base = Boost().GetBaseExtra();
    Boost().BoostInPowerplant();
    // The manager is called directly, so no timed decay interferes. A step answers true while its
    // quotient has not fallen below the base, and false once it had to clamp. From the base itself
    // the quotient would be base / F, so the second call must answer false.
    const bool first = Boost().HinderInPowerPlant();
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base);
    EXPECT_FALSE(Boost().HinderInPowerPlant());
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base);
    // One tap needs at most two steps: the quotient may fall a hair below the base and clamp at once.
    EXPECT_EQ(first, base * F / F >= base);
}

TEST(PowerBoost, ATapDuringTheDecayIsFollowedByOneMoreStepAndTheChainWaitsAgain) {
    Game g;
    g.buyStation(1);
    g.tap(5);
    g.h.advance(1.25);  // the chain has divided a few times
    // Read rather than worked out, because the number of divisions within 1.25 s depends on where
    // the frames fall. Five taps leave some boost over at this point.
    const double before = Boost().GetWholeExtraProduction();
    Handle(g.h).OnUIBoostHandle();
    const double tapped = before * F;
    EXPECT_EQ(Boost().GetWholeExtraProduction(), tapped);
    // The chain's next step is already due within 0.1 s, so it divides once more in spite of the
    // new tap. Only after it does the second of waiting begin, which is why the following 0.8 s
    // change nothing.
    g.h.advance(0.1);
    EXPECT_EQ(Boost().GetWholeExtraProduction(), tapped / F);
    g.h.advance(0.8);
    EXPECT_EQ(Boost().GetWholeExtraProduction(), tapped / F);
}

TEST(PowerBoost, ABuildingBoughtWhileBoostedRaisesBothLevelsAndKeepsTheBoost) {
    Game g;
    g.buyStation(1);
    g.tap(4);
    const double boost = Boost().GetCurrentExtraProduction();
    const double base = Boost().GetBaseExtra();
    Train::instance->Upgrade();
    EXPECT_EQ(Boost().GetBaseExtra(), base + Train::instance->BaseExtraPerSecForCharge);
    // The purchase adds the same amount to the base and to the whole, so their difference stays.
    // It is compared with a tolerance since adding and subtracting again may round.
    EXPECT_NEAR(Boost().GetCurrentExtraProduction(), boost, 1e-12);
}

TEST(PowerHandle, StandsAt52DegreesAtRestAndAtMinus65FromTenTimesTheBase) {
    Game g;
    g.h.frames(1);
    EXPECT_FLOAT_EQ(Handle(g.h).zRotation, 65);  // hidden: its frame step does not run
    g.buyStation(1);
    g.h.frames(1);
    // The angles fit a straight line from 65 to -65 that ends at ten times the base. At rest the
    // share is 1/10, which gives 65 - 0.1 * 130 = 52.
    EXPECT_FLOAT_EQ(Handle(g.h).zRotation, 52);
    EXPECT_FLOAT_EQ(Handle(g.h)._handle->localEulerAngles.z, 52);
    struct Case {
        int taps;
        float angle;
    };
    // 1.08^30 is about 10.06 times the base; 1.08^40 is far beyond.
    for (Case c : {Case{30, -65}, Case{40, -65}}) {
        // Removes the previous case's boost so that the taps count from the base. No frame runs
        // between the taps, so none of them can decay.
        Boost().BoostDropDown();
        for (int i = 0; i < c.taps; ++i) Boost().BoostInPowerplant();
        g.h.frames(1);
        EXPECT_FLOAT_EQ(Handle(g.h).zRotation, c.angle) << c.taps;
    }
    // The share itself may pass 1, here about 21.7 / 10, while the angle stops at -65. The limit
    // lies on the rotation and not on this value.
    EXPECT_GT(Handle(g.h).currentLerpValue, 1);
}

TEST(PowerHandle, EveryTapShowsOnTheNextFrameAndSettlesAtOnce) {
    Game g;
    g.buyStation(1);
    g.h.frames(1);
    zt::GameObject* base = g.h.find("PowerTapBase");
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->transform().localScale.x, 1);
    g.h.press("PowerHandleButton");  // one frame runs after the press
    EXPECT_GT(base->transform().localScale.x, 1.1f);
    g.h.advance(0.3);
    zt::Scene::Main().PrepareToDraw();  // the pulse is seen in drawn frames
    EXPECT_FLOAT_EQ(base->transform().localScale.x, 1);
}

TEST(PowerHandle, TapsAreIgnoredWhileTheActiveRegionBurnsBuildingTapsStillBoost) {
    Game g;
    g.buyStation(1);
    g.h.frames(1);
    // Hands the room a fire flag for region 1 without burning any cables, so that only the
    // handle's own block is at work.
    Room().GetFireData(0, true);
    const double base = Boost().GetBaseExtra();
    Handle(g.h).OnUIBoostHandle();
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base);
    // A building's tap reaches the boost without passing the handle's fire check.
    Station(1).gameObject().GetComponent<BuildingTap>()->OnTap();
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base * F);
}

// --- The circuit and the region switch ---

TEST(RegionSwitch, DropsTheBoostFillsTheCircuitAndFollowsTheFireFlags) {
    Game g;
    g.buyRegions(2);
    g.buyStation(1);
    g.buyStation(2);
    Room().SetCurrentActiveRegion(0);
    g.tap(3);
    ASSERT_GT(Boost().GetCurrentExtraProduction(), 0);
    EventWatch ended(PowerBoostManager::ExtraPowerOut);
    Room().GetFireData(1, true);
    EXPECT_FALSE(Handle(g.h).CurrentRegionOnFire);  // a fire elsewhere leaves the handle alone

    Room().SetCurrentActiveRegion(1);
    EXPECT_EQ(Boost().GetCurrentExtraProduction(), 0);
    // The boost is gone at once, but the event follows only with the next frame. Code that listens
    // to it must not count on hearing of the end within the switch itself.
    EXPECT_EQ(ended.count(), 0);
    g.h.frames(1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(Handle(g.h).CurrentRegionOnFire);
    auto& circuit = *ElectricCircuit::instance;
    // The circuit holds the car station first and the train station second, both of the region on
    // view. The region left behind must drop out, or its dial would stay in the circuit too.
    EXPECT_EQ(circuit.CurrentBoostables[0], &Station(2));
    EXPECT_EQ(circuit.CurrentBoostables[1], Region(2).trainStation);
    EXPECT_TRUE(Region(2).regionVoltammeter->InCircuit());
    EXPECT_FALSE(Region(1).regionVoltammeter->InCircuit());

    Room().SetCurrentActiveRegion(0);
    // The flag is looked up for the region on view. Region 2 still burns, yet its fire must not
    // follow the player back to region 1.
    EXPECT_FALSE(Handle(g.h).CurrentRegionOnFire);
}

TEST(RegionSwitch, AFireInTheRegionOnViewBlocksTheHandleAndItsRepairDropsTheBoost) {
    Game g;
    g.buyStation(1);
    g.tap(3);
    Region(1).RegionCablesOnFire();
    EXPECT_TRUE(Room().RegionsOnFire[0]);
    EXPECT_TRUE(Handle(g.h).CurrentRegionOnFire);
    // The fire stops new taps but keeps the boost already there; no time passes here, so the decay
    // plays no part. It is the repair below that drops the boost.
    const double boosted = Boost().GetWholeExtraProduction();
    Handle(g.h).OnUIBoostHandle();
    EXPECT_EQ(Boost().GetWholeExtraProduction(), boosted);
    Region(1).RepairCables();
    EXPECT_FALSE(Handle(g.h).CurrentRegionOnFire);
    EXPECT_EQ(Boost().GetCurrentExtraProduction(), 0);
}

TEST(RegionSwitch, LightsExactlyOneSwitchBulbAndCamera) {
    Game g;
    g.buyRegions(4);
    // Jumps both ways and visits each region. All four sets are checked after each switch, so a
    // bulb, switch or camera left on from the region before is found.
    for (int r : {3, 1, 0, 2}) {
        Room().SetCurrentActiveRegion(r);
        for (int i = 0; i < 4; ++i) {
            const bool on = i == r;
            EXPECT_EQ(Room().Bulbs[i]->sprite, on ? Room().BulbON : Room().BulbOFF) << r << i;
            EXPECT_EQ(Room().Switches[i]->sprite, on ? Room().SwitchON : Room().SwitchOFF) << r << i;
            zt::GameObject* glow = Room().Bulbs[i]->transform().parent()->gameObject().FindDescendant("BulbEffect");
            ASSERT_NE(glow, nullptr);
            EXPECT_EQ(glow->activeSelf(), on) << r << i;
            EXPECT_EQ(Room().regionsVirtualCameras[i]->Priority,
                      on ? UIControlRoom::ActiveRegionCameraPriority : UIControlRoom::IdleRegionCameraPriority);
        }
    }
    // The priorities must stay in the order idle, active, zoomed out, so that the view of one
    // region ranks above the other regions' and the zoomed-out view above both.
    EXPECT_LT(UIControlRoom::ActiveRegionCameraPriority, UIControlRoom::ZoomedOutCameraPriority);
    EXPECT_GT(UIControlRoom::ActiveRegionCameraPriority, UIControlRoom::IdleRegionCameraPriority);
}

TEST(RegionSwitch, KeysChooseOnlyABoughtRegionAndSpaceTapsTheHandle) {
    Game g;
    g.buyStation(1);
    g.h.frames(1);
    zt::Input::SetKey(zt::KeyCode::Alpha2, true);
    g.h.frames(1);
    // A key stays down until it is released here. Held for exactly one frame, it counts as one
    // press.
    zt::Input::SetKey(zt::KeyCode::Alpha2, false);
    EXPECT_EQ(Room().CurrentActiveRegion(), 0);
    const double base = Boost().GetBaseExtra();
    zt::Input::SetKey(zt::KeyCode::Space, true);
    g.h.frames(1);
    zt::Input::SetKey(zt::KeyCode::Space, false);
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base * F);

    g.buyRegions(2);
    // Set back to region 1 after the purchase, so that the switch checked below can only come from
    // the key.
    Room().SetCurrentActiveRegion(0);
    zt::Input::SetKey(zt::KeyCode::Alpha2, true);
    g.h.frames(1);
    zt::Input::SetKey(zt::KeyCode::Alpha2, false);
    EXPECT_EQ(Room().CurrentActiveRegion(), 1);
}

TEST(RegionLock, OfferedWithoutTheTutorialOnceItWasSeen) {
    for (int seen : {0, 1}) {
        Game g;
        zt::Preferences::SetInt(StringKeys::TUTORIAL_PASSED_UNLOCK_REGION, seen);
        auto& changer = *UISpriteChanger::instance;
        zt::Button* lock = UIUpgrade::instance->Region02UnlockBTN;
        // Disabled first, so that an enabled button afterwards proves the call did it, whether the
        // tutorial was seen or not.
        lock->SetInteractable(false);
        const auto before = TutorialFlow::instance->RequestedTutorials.size();
        changer.ActivateNextRegionLock(1, lock);
        EXPECT_TRUE(lock->interactable());
        for (int i = 0; i < 2; ++i) {
            if (changer.Region2LockImages[i]) {
                EXPECT_EQ(changer.Region2LockImages[i]->sprite, changer.ActiveLockSprites[i]);
            }
        }
        // An unseen tutorial adds one request; a seen one adds none, and the lock is offered all
        // the same.
        EXPECT_EQ(TutorialFlow::instance->RequestedTutorials.size(), before + (seen ? 0 : 1)) << seen;
    }
}

// --- Building taps ---

TEST(BuildingTap, ActsOnlyOnABuildingOfTheActiveRegion) {
    Game g;
    g.buyRegions(2);
    g.buyStation(1);
    g.buyStation(2);
    g.h.frames(1);
    Room().SetCurrentActiveRegion(1);
    const double base = Boost().GetBaseExtra();
    // Region 2 is on view, so a tap on region 1's station must leave both the production and the
    // dial of region 2 as they were.
    Station(1).gameObject().GetComponent<BuildingTap>()->OnTap();
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base);
    EXPECT_EQ(Region(2).regionVoltammeter->TemporaryExtraWatt(), 0);

    // Through the pointer, as a player taps the station on screen.
    ASSERT_TRUE(g.h.tap("CarStation 02"));
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base * F);
    // The boost adds to the station's own charging rate. With a need of 100, a rate of 10 and a
    // boost of 0.8, the time falls from 10 s to 100 / 10.8, about 9.26 s.
    EXPECT_FLOAT_EQ(Station(2).ChargeFillTime(), Station(2).BaseElectricityForCharge /
                                                     (Station(2).BaseExtraPerSecForCharge + static_cast<float>(base * F - base)));
}

TEST(BuildingTap, ThePowerPlantIsTheHandle) {
    Game g;
    g.buyStation(1);
    g.h.frames(1);
    const double base = Boost().GetBaseExtra();
    ASSERT_TRUE(g.h.tap("Power Plant"));
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base * F);
}

// --- Car stations ---

TEST(CarStation, UnlockAndUpgradeAtThePriceAndOneUnitShort) {
    struct Case {
        const char* name;
        double shortBy;
        bool bought;
    };
    for (const Case& c : {Case{"exactly the price", 0, true}, Case{"one unit short", 1, false}}) {
        Game g;
        CarStation& s = Station(1);
        Money(s.UnlockCost - c.shortBy);
        s.Upgrade();
        EXPECT_EQ(s.Unlocked(), c.bought) << c.name;
        // Off in both cases for different reasons: the purchase at the exact price leaves nothing
        // for the next upgrade, and one unit short does not pay for the station.
        EXPECT_EQ(On(g.h, "CarStation01UpgradeBtn"), false) << c.name;
        if (!c.bought) continue;
        EXPECT_EQ(s.CurrentUpgradeLevel, 1);
        EXPECT_EQ(s.CurrentIncome, s.BaseIncome);
        EXPECT_EQ(s.NextUpgradeCost, static_cast<double>(s.BaseCost));
        EXPECT_EQ(Bank::instance->CurrentTotal(), 0);

        for (const Case& u : {Case{"upgrade one unit short", 1, false}, Case{"upgrade at the price", 0, true}}) {
            Money(s.NextUpgradeCost - u.shortBy);
            EXPECT_EQ(On(g.h, "CarStation01UpgradeBtn"), u.bought) << u.name;
            s.Upgrade();
            EXPECT_EQ(s.CurrentUpgradeLevel, u.bought ? 2 : 1) << u.name;
        }
        // Level 1 earns the plain base income, and the multiplier comes in from level 2. With a
        // base of 50 and a multiplier of 1.5, the income goes from 50 to 150.
        EXPECT_DOUBLE_EQ(s.CurrentIncome, 2 * s.BaseIncome * s.IncomeMultiplier);
        // The price goes from the base straight to the base times the growth squared: 100 at a
        // growth of 1.5 becomes 225. The product is formed in the fields' own types before it is
        // widened, so that it can match exactly.
        EXPECT_EQ(s.NextUpgradeCost, static_cast<double>(s.BaseCost * std::pow(s.CostGrowthRate, 2.f)));
        EXPECT_EQ(UIUpgrade::instance->TEXT_CarStations[0]->text, AbbrevationUtility::AbbreviateNumber(s.NextUpgradeCost));
    }
}

TEST(CarStation, OneInARegionNotBoughtCannotBeBoughtAtAnyMoney) {
    Game g;
    Money(1e15);
    EXPECT_FALSE(On(g.h, "CarStation02UpgradeBtn"));
    EXPECT_FALSE(On(g.h, "CarStation02UpgradeBtn_Notif"));
    Station(2).Upgrade();
    // Both ways of buying must refuse while the region is locked, and neither may take money. At
    // 1e15 a double still resolves 0.125, so even a price of one unit would show.
    Station(2).OnUnlock();
    EXPECT_FALSE(Station(2).Unlocked());
    EXPECT_EQ(Bank::instance->CurrentTotal(), 1e15);
    g.buyRegions(2);
    Money(1e15);
    EXPECT_TRUE(On(g.h, "CarStation02UpgradeBtn"));
    Station(2).Upgrade();
    EXPECT_TRUE(Station(2).Unlocked());
}

TEST(CarStation, ChargesInItsCycleAndPaysOnceAtEachFullBar) {
    Game g;
    CarStation& s = g.buyStation(1);
    const double cycle = s.BaseElectricityForCharge / s.BaseExtraPerSecForCharge;
    const double frame = g.h.options().frameSeconds;
    Deposits paid;
    // Stops one frame before the bar is full; the two frames that follow carry it just past, so
    // the payout is pinned to the end of the cycle.
    g.h.advance(cycle - frame);
    EXPECT_EQ(paid.of(s.CurrentIncome), 0);
    EXPECT_GT(s.Fill(), 0.99f);
    g.h.advance(2 * frame);
    EXPECT_EQ(paid.of(s.CurrentIncome), 1);
    EXPECT_LT(s.Fill(), 0.01f);
    EXPECT_TRUE(g.h.shown("PopUpMoney"));
    const std::string income = AbbrevationUtility::AbbreviateNumber(s.CurrentIncome);
    EXPECT_EQ(g.h.text("PopUpMoney"), "+" + income);
    g.h.advance(UIPayoutPopUp::Seconds + 0.1);
    EXPECT_FALSE(g.h.shown("PopUpMoney"));
    g.h.advance(cycle * 2);
    // Three full cycles have now passed since the purchase, plus the pop-up's time, so the third
    // payout is in and the fourth is not yet due.
    EXPECT_EQ(paid.of(s.CurrentIncome), 3);
}

TEST(CarStation, TenTapsShortenTheCycleByTheBoost) {
    Game g;
    CarStation& s = g.buyStation(1);
    g.tap(10);
    // Read straight after the taps, before any decay, and narrowed to float because the fill time
    // is compared as a float.
    const auto boost = static_cast<float>(Boost().GetCurrentExtraProduction());
    EXPECT_FLOAT_EQ(s.ChargeFillTime(), s.BaseElectricityForCharge / (s.BaseExtraPerSecForCharge + boost));
    EXPECT_FLOAT_EQ(s.FillerPerSec(), 1.f / s.ChargeFillTime());
}

TEST(CarStation, AFireFreezesTheBarAndTheRepairRestartsOneCycle) {
    Game g;
    CarStation& s = g.buyStation(1);
    g.h.advance(10);
    Region(1).RegionCablesOnFire();
    g.h.advance(0.1);
    const float frozen = s.Fill();
    g.h.advance(20);
    EXPECT_EQ(s.Fill(), frozen);
    // Two repair steps ask for the cycle; it still charges at its one speed.
    s.AutoFill();
    Region(1).RepairCables();
    g.h.advance(3);
    // Two cycles running side by side would fill twice as much. At a fill time of 20 s, 3 s add
    // 0.15 and not 0.30, a gap far wider than the tolerance.
    EXPECT_NEAR(s.Fill(), frozen + 3 / s.ChargeFillTime(), 0.01f);
}

// --- The train ---

// The train bought and the regions 1 to `regions` bought before it, in region order.
struct TrainGame : Game {
    explicit TrainGame(int regions = 1) {
        // The regions come before the train, so their stations are already there when it is
        // bought. Region 1 is then put on view because the train starts in its station.
        buyRegions(regions);
        Room().SetCurrentActiveRegion(0);
        Train::instance->Upgrade();
    }
    Train& train() const { return *Train::instance; }
    // Plays until the train has stood in its next station and started charging there.
    TrainStation* nextArrival() {
        // Waits first for the train to stop standing. Without this, the second wait would end at
        // once in the station where it already is.
        h.advanceUntil([] { return Line().CurrentPhase() != TrainAnimationTriggers::Phase::Standing; }, 200);
        h.advanceUntil([] { return Line().CurrentPhase() == TrainAnimationTriggers::Phase::Standing; }, 60);
        return train().CurrentStation;
    }
};

TEST(Train, BoughtItStandsInRegionOnesStationAndLoadsItsCables) {
    TrainGame g;
    Train& t = g.train();
    EXPECT_EQ(t.CurrentUpgradeLevel, 1);
    // Unlike a car station, the train has its growth and its income multiplier applied once
    // already at level 1.
    EXPECT_EQ(t.NextUpgradeCost, static_cast<double>(t.BaseCost * t.CostGrowthRate));
    EXPECT_DOUBLE_EQ(t.CurrentIncome, t.BaseIncome * t.incomeMultiplier);
    EXPECT_EQ(t.CurrentStation, Region(1).trainStation);
    EXPECT_TRUE(Region(1).trainStation->TrainInStation());
    EXPECT_FLOAT_EQ(Region(1).regionVoltammeter->BuildingsPowerInRegion(), TrainStation::TrainLoadWatts);
    EXPECT_TRUE(g.h.shown("TrainCanvas"));
}

TEST(Train, WithOneStationItLeavesAndReentersTheSameStationPayingOncePerCharge) {
    TrainGame g;
    Train& t = g.train();
    Deposits paid;
    EXPECT_EQ(g.nextArrival(), Region(1).trainStation);
    EXPECT_EQ(paid.of(t.CurrentIncome), 1);
    EXPECT_EQ(Line().ActiveStations.size(), 1u);
    // Leaving must take the load off the dial before the return adds it again, or the single
    // station would show two trains.
    EXPECT_FLOAT_EQ(Region(1).regionVoltammeter->BuildingsPowerInRegion(), TrainStation::TrainLoadWatts);
    EXPECT_LT(t.Fill(), 0.05f);
}

TEST(Train, ItsPortalOpensAsItLeavesAndClosesByItself) {
    TrainGame g;
    zt::GameObject* portal = Region(1).trainStation->gameObject().FindDescendant("Portal");
    ASSERT_NE(portal, nullptr);
    EXPECT_FALSE(portal->activeSelf());
    g.h.advanceUntil([] { return Line().CurrentPhase() == TrainAnimationTriggers::Phase::Leaving; }, 200);
    g.h.frames(1);
    EXPECT_FALSE(portal->activeSelf());  // only a drawn frame shows it
    zt::Scene::Main().PrepareToDraw();
    EXPECT_TRUE(portal->activeSelf());
    g.h.advance(3);
    EXPECT_FALSE(portal->activeSelf());
}

TEST(Train, VisitsTheFourStationsInJoiningOrderAndPaysAtEach) {
    TrainGame g(3);
    g.buyRegions(4);  // region 4 joins the line after the train runs
    Train& t = g.train();
    ASSERT_EQ(Line().AvailableStations, (std::vector<int>{0, 1, 2, 3}));
    // Stations are numbered from 0 here, so 2 is region 3's, which is already on the line.
    Line().UnlockNewStation(2);  // a second request changes nothing
    ASSERT_EQ(Line().AvailableStations, (std::vector<int>{0, 1, 2, 3}));
    Deposits paid;
    // The train starts in station 1 and goes round. It pays before it leaves, so four arrivals
    // mean four payouts, the first of them earned in station 1.
    for (int n : {2, 3, 4, 1}) {
        TrainStation* at = g.nextArrival();
        EXPECT_EQ(at, Region(n).trainStation) << n;
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(Region(r).trainStation->TrainInStation(), r == n) << n << r;
    }
    EXPECT_EQ(paid.of(t.CurrentIncome), 4);
}

TEST(Train, TheLoadFollowsTheStationsOwnRegionWhateverTheJoiningOrder) {
    TrainGame g(3);
    // Region 3's station ahead of region 2's on the line.
    Line().ActiveStations = {Region(1).trainStation, Region(3).trainStation, Region(2).trainStation};
    // Kept in step with the stations above: region 3 has number 2 and now stands second. A load
    // booked by place on the line would land on region 2's dial instead.
    Line().AvailableStations = {0, 2, 1};
    EXPECT_EQ(g.nextArrival(), Region(3).trainStation);
    EXPECT_FLOAT_EQ(Region(3).regionVoltammeter->BuildingsPowerInRegion(), TrainStation::TrainLoadWatts);
    EXPECT_FLOAT_EQ(Region(2).regionVoltammeter->BuildingsPowerInRegion(), 0);
    EXPECT_FLOAT_EQ(Region(1).regionVoltammeter->BuildingsPowerInRegion(), 0);
}

TEST(Train, BoostReachesItOnlyThroughTheStationItStandsIn) {
    TrainGame g(2);
    Train& t = g.train();
    g.tap(5);
    EXPECT_LT(t.ChargeFillTime(), t.BaseElectricityForCharge / t.BaseExtraPerSecForCharge);
    Room().SetCurrentActiveRegion(1);  // the train stands in region 1
    g.h.advance(1.5);
    t.AutoFill();
    g.tap(5);
    // The second five taps raise the boost of region 2's circuit, while the train still stands in
    // region 1 and charges at its plain rate.
    EXPECT_FLOAT_EQ(t.ChargeFillTime(), t.BaseElectricityForCharge / t.BaseExtraPerSecForCharge);
}

TEST(Train, ATapOnTheTrainBoostsItOnlyWhileItStandsInTheRegionOnView) {
    TrainGame g(2);
    g.h.frames(1);
    const double base = Boost().GetBaseExtra();
    ASSERT_TRUE(g.h.tap("Train"));
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base * F);
    EXPECT_LT(g.train().ChargeFillTime(), g.train().BaseElectricityForCharge / g.train().BaseExtraPerSecForCharge);
    // Gives the tap's boost time to decay, so that the last check can compare with the bare base.
    g.h.advance(3);
    Room().SetCurrentActiveRegion(1);  // the train stands in region 1
    g.train().gameObject().GetComponent<BuildingTap>()->OnTap();
    EXPECT_EQ(Boost().GetWholeExtraProduction(), base);
}

TEST(Train, EveryStationJoinsTheLineAndTheBoostEventsOnce) {
    TrainGame g(2);
    int lamps = 0;
    for (int r = 1; r <= 2; ++r) EXPECT_TRUE(Region(r).trainStation->SubscribedToElectricCircuit());
    for (UISelectionLamp* lamp : g.h.get<ElectricCircuit>()->scene().FindObjectsOfType<UISelectionLamp>(true))
        lamps += lamp->InCircuit();
    // The lamps of all regions are summed, so one that joined without its region being bought
    // would show as well.
    EXPECT_EQ(lamps, 2);
    // The two lamps, the glow of the dial of the region in the circuit, and the wind round the plant.
    EXPECT_EQ(PowerBoostManager::HavingExtraPower.Count(), 4u);
}

TEST(Train, PaidOnceAcrossASaveInItsWaitBeforeLeaving) {
    TrainGame g;
    Train& t = g.train();
    g.h.advanceUntil([] { return Line().CurrentPhase() == TrainAnimationTriggers::Phase::Paying; }, 200);
    ASSERT_TRUE(t.ChargePaid());
    EXPECT_GE(t.Fill(), 1.f);
    const Data saved = PlayerData::instance->GetData();
    // The income is already paid while the bar still stands full. Saving that full bar would let
    // the loaded game pay the same charge again, so the record holds 0.
    EXPECT_EQ(saved.FillAmountTrain, 0);

    Harness later(Harness::WithoutScene());
    Data record = saved;
    record.TotalSavedMoney = 1000;
    LoadLaterGame(later, record);
    // Read through the instance and not through t, which still refers to the first game's train.
    EXPECT_EQ(Train::instance->CurrentUpgradeLevel, 1);
    EXPECT_EQ(Train::instance->Fill(), 0);
}

TEST(Train, TheLampShowsWhereTheTrainStandsWhenItsFixRuns) {
    TrainGame g(2);
    g.h.advance(1);
    EXPECT_TRUE(Region(1).trainStation->Lamp->canBlink);
    EXPECT_FALSE(Region(2).trainStation->Lamp->canBlink);
    Region(1).trainStation->FixLampWithDelay();
    // Running the fix by hand must not stop the lamp from blinking while the train stands at it.
    EXPECT_TRUE(Region(1).trainStation->Lamp->canBlink);
}

}  // namespace
