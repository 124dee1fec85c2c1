#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "boost/TrainStation.h"
#include "boost/PowerBoostManager.h"
#include "boost/UIPowerTap.h"
#include "effects/AnimatedLine.h"
#include "effects/CablesVFX.h"
#include "hazards/Cables.h"
#include "platform/LineRenderer.h"
#include "sim/DebugActions.h"
#include "tests/UiGame.h"
#include "ui/UIControlRoom.h"
#include "ui/UISelectionLamp.h"
#include "ui/UIUpgrade.h"

TEST(CableLooks, TheHumPlaysTheTextureSheetTileByTile) {
    struct Case {
        double seconds;
        float offsetX, offsetY;
    };
    // A sheet of 4 x 2 tiles at 30 frames a second: frames 3, 6, and 9 (which shows tile 1 again).
    for (Case c : {Case{0.12, 0.75f, 0.5f}, Case{0.21, 0.5f, 0}, Case{0.31, 0.25f, 0.5f}, Case{0, 0, 0.5f}}) {
        SCOPED_TRACE(c.seconds);
        const AnimatedLine::Tile t = AnimatedLine::TileAt(c.seconds, 4, 2, 30);
        EXPECT_FLOAT_EQ(t.offset.x, c.offsetX);
        EXPECT_FLOAT_EQ(t.offset.y, c.offsetY);
        EXPECT_FLOAT_EQ(t.scale.x, 0.25f);
        EXPECT_FLOAT_EQ(t.scale.y, 0.5f);
    }
    // A sheet said to have no tiles shows the whole texture.
    EXPECT_FLOAT_EQ(AnimatedLine::TileAt(5, 0, 0, 30).scale.x, 1);
}

namespace {
struct BoostGame {
    Harness h;
    BoostGame() {
        StartPlant(h);
        Money(1e12);
        UIUpgrade::instance->CarStationOf(1)->Upgrade();
        h.frames(1);
    }
    void boost() {
        for (int i = 0; i < 10; ++i) {
            h.get<UIPowerTap>()->OnUIBoostHandle();
            h.frames(1);
        }
        ASSERT_TRUE(PowerBoostManager::instance->ExtraPowerInCircuit());
    }
    void calm() {
        ASSERT_TRUE(h.advanceUntil([] { return !PowerBoostManager::instance->ExtraPowerInCircuit(); }, 30));
        h.frames(1);
    }
    // The live cables of region 1's car station, as they look now.
    std::vector<std::shared_ptr<zt::Material>> looks() const {
        std::vector<std::shared_ptr<zt::Material>> out;
        for (zt::LineRenderer* l : CablesVFX::instance->R_C[0]) out.push_back(l->sharedMaterial());
        return out;
    }
};

int Count(const std::vector<std::shared_ptr<zt::Material>>& looks, const std::shared_ptr<zt::Material>& m) {
    int n = 0;
    for (const auto& l : looks) n += l == m;
    return n;
}
}  // namespace

TEST(CableLooks, BoostDressesTheLiveCablesAndAFireKeepsItsLookThroughTheBoostsEnd) {
    BoostGame g;
    const auto& vfx = *CablesVFX::instance;
    const auto& cables = *Cables::instance;
    const int live = Count(g.looks(), cables.HummingCables);
    ASSERT_GT(live, 0);

    g.boost();
    EXPECT_EQ(Count(g.looks(), vfx.HummingCablesBoost), live);
    EXPECT_EQ(Count(g.looks(), cables.HummingCables), 0);
    g.calm();
    EXPECT_EQ(Count(g.looks(), cables.HummingCables), live);

    // The fire catches during a boost: the boost's end leaves the cables burnt.
    g.boost();
    ASSERT_TRUE(DebugActions::SetFire(1));
    g.h.frames(1);
    EXPECT_EQ(Count(g.looks(), vfx.HummingCablesBoost), 0);
    const int burnt = Count(g.looks(), cables.BurntCables);
    EXPECT_EQ(burnt, live);
    g.calm();
    EXPECT_EQ(Count(g.looks(), cables.BurntCables), burnt);
    EXPECT_EQ(Count(g.looks(), vfx.HummingCablesBoost), 0);

    // The repair makes them hum again, and the next boost dresses them again.
    UIUpgrade::instance->Repair_Cables01();
    g.h.frames(1);
    EXPECT_EQ(Count(g.looks(), cables.HummingCables), live);
    g.boost();
    EXPECT_EQ(Count(g.looks(), vfx.HummingCablesBoost), live);
}

namespace {
// A game with regions 1 to 4 bought and lit, their car stations and the train bought, region 1 on view.
struct NetworkGame : BoostGame {
    NetworkGame() {
        auto& panel = *UIUpgrade::instance;
        panel.Region_02_Unlock();
        panel.Region_03_Unlock();
        panel.Region_04_Unlock();
        Money(1e15);
        for (int i = 0; i < 99; ++i) panel.PowerPlantUpgrade();  // every region lit, its cables humming
        for (int r = 2; r <= 4; ++r) panel.CarStationOf(r)->Upgrade();
        UIControlRoom::instance->SetCurrentActiveRegion(0);
        Train::instance->Upgrade();
        h.advance(1);  // the train stations' lamps have taken their cables
    }
    TrainAnimationTriggers& line() const { return *Train::instance->AnimationTriggers; }
    TrainStation* nextArrival() {
        h.advanceUntil([this] { return line().CurrentPhase() != TrainAnimationTriggers::Phase::Standing; }, 200);
        h.advanceUntil([this] { return line().CurrentPhase() == TrainAnimationTriggers::Phase::Standing; }, 60);
        return Train::instance->CurrentStation;
    }
    static zt::LineRenderer* trainCable(int region) { return Station(region)->Lamp->MyTrainCable; }
    static TrainStation* Station(int region) {
        return Train::instance->AnimationTriggers->Stations[region];
    }
    static bool In(const std::vector<zt::LineRenderer*>& list, const zt::LineRenderer* cable) {
        return std::find(list.begin(), list.end(), cable) != list.end();
    }
};
}  // namespace

TEST(CableLooks, ATrainStationsCableCarriesPowerOnlyWhileTheTrainStandsThere) {
    NetworkGame g;
    const auto& vfx = *CablesVFX::instance;
    const auto& cables = *Cables::instance;
    for (int r = 0; r < 4; ++r) {
        zt::LineRenderer* cable = g.trainCable(r);
        ASSERT_NE(cable, nullptr);
        EXPECT_EQ(cable->gameObject().name, "TrainStation Cable");  // the last of its region's cables
        EXPECT_FALSE(NetworkGame::In(vfx.R_C[r], cable));           // never one of the car station's
    }
    // The train stands in region 1: its station's cable is in that station's list and hums; the others are still.
    ASSERT_EQ(Train::instance->CurrentStation, NetworkGame::Station(0));
    EXPECT_TRUE(NetworkGame::In(vfx.R_T[0], g.trainCable(0)));
    EXPECT_EQ(g.trainCable(0)->sharedMaterial(), cables.HummingCables);
    EXPECT_FALSE(NetworkGame::In(vfx.R_T[1], g.trainCable(1)));
    EXPECT_EQ(g.trainCable(1)->sharedMaterial(), cables.NoHumCables);

    // It moves on to region 2: region 1's cable goes still at once, region 2's hums.
    ASSERT_EQ(g.nextArrival(), NetworkGame::Station(1));
    EXPECT_FALSE(NetworkGame::In(vfx.R_T[0], g.trainCable(0)));
    EXPECT_EQ(g.trainCable(0)->sharedMaterial(), cables.NoHumCables);
    EXPECT_TRUE(NetworkGame::In(vfx.R_T[1], g.trainCable(1)));
    EXPECT_EQ(g.trainCable(1)->sharedMaterial(), cables.HummingCables);

    // A boost with region 2 on view dresses region 2's car and train station cables, and no other region's.
    UIControlRoom::instance->SetCurrentActiveRegion(1);
    g.h.frames(1);
    g.boost();
    for (zt::LineRenderer* c : vfx.R_T[1]) EXPECT_TRUE(vfx.Boosted(c)) << c->gameObject().name;
    for (zt::LineRenderer* c : vfx.R_C[1]) EXPECT_TRUE(vfx.Boosted(c)) << c->gameObject().name;
    for (int r : {0, 2, 3})
        for (zt::LineRenderer* c : vfx.R_C[r]) EXPECT_FALSE(vfx.Boosted(c)) << "region " << r + 1;
    g.calm();
    for (zt::LineRenderer* c : vfx.R_T[1]) EXPECT_EQ(c->sharedMaterial(), cables.HummingCables);
}

TEST(CableLooks, RegionFoursStationIsFedByABundleOfThreeThatBurnsAndComesBackWithIt) {
    NetworkGame g;
    const auto& vfx = *CablesVFX::instance;
    const auto& cables = *Cables::instance;
    ASSERT_EQ(cables.CarStation04ExtraCables.size(), 2u);
    for (zt::LineRenderer* extra : cables.CarStation04ExtraCables) {
        EXPECT_TRUE(NetworkGame::In(vfx.R_C[3], extra));
        EXPECT_EQ(extra->sharedMaterial(), cables.HummingCables);  // with the bought station
    }
    UIControlRoom::instance->SetCurrentActiveRegion(3);
    g.h.frames(1);
    g.boost();
    for (zt::LineRenderer* c : vfx.R_C[3]) EXPECT_TRUE(vfx.Boosted(c));
    // The region catches fire while boosted: every one of its cables burns, and the boost's end leaves
    // them burnt while the other regions' cables hum on.
    ASSERT_TRUE(DebugActions::SetFire(4));
    g.h.frames(1);
    for (zt::LineRenderer* c : vfx.R_C[3]) EXPECT_EQ(c->sharedMaterial(), cables.BurntCables);
    g.calm();
    for (zt::LineRenderer* c : vfx.R_C[3]) EXPECT_EQ(c->sharedMaterial(), cables.BurntCables);
    for (zt::LineRenderer* c : vfx.R_C[0]) EXPECT_EQ(c->sharedMaterial(), cables.HummingCables);
    UIUpgrade::instance->Repair_Cables04();
    g.h.frames(1);
    for (zt::LineRenderer* c : vfx.R_C[3]) EXPECT_EQ(c->sharedMaterial(), cables.HummingCables);
}

TEST(CableLooks, ABoostThatEndsOverABurningRegionGivesItsDressedCablesTheFireLook) {
    BoostGame g;
    const auto& vfx = *CablesVFX::instance;
    const auto& cables = *Cables::instance;
    std::vector<zt::LineRenderer*> list = vfx.R_C[0];
    vfx.ApplyVFX(list);
    for (zt::LineRenderer* c : list) ASSERT_TRUE(vfx.Boosted(c));
    vfx.DisableVFX(list, true);
    for (zt::LineRenderer* c : list) EXPECT_EQ(c->sharedMaterial(), cables.BurntCables);
    // A burning cable is never dressed, and a lamp of no building holds no cables.
    vfx.ApplyVFX(list);
    for (zt::LineRenderer* c : list) EXPECT_FALSE(vfx.Boosted(c));
    UISelectionLamp stray;
    stray.ID = "R5C";
    EXPECT_EQ(stray.Region(), -1);
    EXPECT_EQ(stray.Building(), 0);
}
