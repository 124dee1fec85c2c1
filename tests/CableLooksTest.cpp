#include <gtest/gtest.h>

#include <vector>

#include "boost/CarStation.h"
#include "boost/PowerBoostManager.h"
#include "boost/UIPowerTap.h"
#include "effects/AnimatedLine.h"
#include "effects/CablesVFX.h"
#include "hazards/Cables.h"
#include "platform/LineRenderer.h"
#include "sim/DebugActions.h"
#include "tests/UiGame.h"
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
        for (zt::LineRenderer* l : CablesVFX::instance->R_C[0]) out.push_back(l->sharedMaterial);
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
