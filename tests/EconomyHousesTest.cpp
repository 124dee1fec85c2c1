/*
 * Lights houses in small regions built by hand and checks what follows. BuildRegion loads a scene
 * with towers, a substation and a distribution holding the houses; a test then calls
 * LightUpNewHouse and reads the effect on the houses, the substation and the towers. The block
 * layout test loads a scene of its own instead. Each test makes its Harness before it loads
 * anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Distribution.h"
#include "economy/House.h"
#include "economy/HouseAllignment.h"
#include "economy/Substation.h"
#include "economy/WindTowers.h"
#include "economy/WindRotor.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "scene/Scenes.h"
#include "sim/Harness.h"

namespace {

// A region of `found` houses that counts `counted`, beside four small and four big towers.
struct Region {
    Distribution* distribution = nullptr;
    Substation* substation = nullptr;
    WindTowers* towers = nullptr;
    std::vector<House*> houses;
};

// `counted` becomes HouseCounts while `found` houses are really created, so a test can make the
// two disagree.
Region BuildRegion(int counted, int found, HouseType type = HouseType::A) {
    Region out;
    // Awakes run inside Load in execution order, so the orders have to be set before it.
    SetExecutionOrders();
    zt::Scene::Main().Load("Region", 1, [&](zt::Scene& s) {
        auto& towers = s.CreateObject("Towers");
        auto& small = s.CreateObject("Small", &towers);
        auto& big = s.CreateObject("Big", &towers);
        for (auto* parent : {&small, &big})
            for (int i = 0; i < 4; ++i) {
                auto& tower = s.CreateObject("Tower", parent);
                tower.AddComponent<WindRotor>();
                tower.SetActive(false);
            }
        // Fields can still be set after AddComponent, because awakes wait until the whole build
        // function has returned.
        out.towers = &towers.AddComponent<WindTowers>();
        out.towers->SmallTowersParent = &small.transform();
        out.towers->BigTowersParent = &big.transform();

        auto& sub = s.CreateObject("Substation 01");
        out.substation = &sub.AddComponent<Substation>();
        auto& d = s.CreateObject("Distribution", &sub);
        for (int i = 0; i < found; ++i) {
            auto& o = s.CreateObject("House", &d);
            o.tag = "House";
            o.AddComponent<zt::SpriteRenderer>();
            auto& house = o.AddComponent<House>();
            house.HouseType = type;
            house.OffColor = {0.2f, 0.2f, 0.2f, 1};
            if (HasWindowLight(type)) s.CreateObject("Window", &o).AddComponent<zt::SpriteRenderer>();
            out.houses.push_back(&house);
        }
        // Has a renderer but neither the tag nor the component of a house. With 3 counted and 2
        // found, taking every renderer for a house would give 3 and hide the mismatch.
        auto& notAHouse = s.CreateObject("Tree", &d);
        notAHouse.AddComponent<zt::SpriteRenderer>();
        out.distribution = &d.AddComponent<Distribution>();
        out.distribution->HouseCounts = counted;
    });
    // Plays one frame so that the components have started before a test uses them.
    zt::Engine::Step(0.1f);
    return out;
}

}  // namespace

TEST(Houses, TheBigTowerComesWithTheHouseAtHalfTheCountRoundedDown) {
    struct Case {
        int houses, bigTowerWith;
    };
    // Odd counts tell rounding down from rounding up: 7 / 2 gives 3, so the third house brings the
    // big tower, not the fourth.
    for (Case c : {Case{2, 1}, Case{3, 1}, Case{7, 3}, Case{8, 4}, Case{10, 5}, Case{40, 20}}) {
        Harness h(Harness::WithoutScene());
        Region r = BuildRegion(c.houses, c.houses);
        for (auto* house : r.houses) EXPECT_EQ(house->HousesRenderer->color, house->OffColor);
        for (int lit = 1; lit <= c.houses; ++lit) {
            r.distribution->LightUpNewHouse();
            // The count stays 1 after the big tower has taken over, although the small rotor list
            // is empty by then.
            EXPECT_EQ(r.towers->ActiveSmallTowersCount(), 1) << c.houses << " houses, " << lit << " lit";
            EXPECT_EQ(r.towers->ActiveBigTowersCount(), lit >= c.bigTowerWith ? 1 : 0) << c.houses << ", " << lit;
            EXPECT_EQ(r.substation->HasFullFunctionality, lit == c.houses) << c.houses << ", " << lit;
        }
        // Turning big hides the small towers, and the rotor lists name only shown towers.
        EXPECT_TRUE(r.towers->SmallTowersRotors.empty());
        EXPECT_EQ(r.towers->BigTowersRotors.size(), 1u);
    }
}

TEST(Houses, ARegionCountingMoreHousesThanItHasLightsNothingBeyondAndStillFills) {
    Harness h(Harness::WithoutScene());
    Region r = BuildRegion(3, 2);
    EXPECT_EQ(h.logs(zt::LogType::Error).size(), 1u);  // the mismatch is reported at creation
    h.clearLogs();
    // The third call finds no house left to light, yet it still raises OnCounts to 3 and so fills
    // the region.
    for (int i = 0; i < 3; ++i) r.distribution->LightUpNewHouse();
    EXPECT_EQ(r.distribution->OnCounts, 3);
    EXPECT_TRUE(r.substation->HasFullFunctionality);
    EXPECT_TRUE(r.houses[0]->hasLight);
    EXPECT_TRUE(r.houses[1]->hasLight);
    EXPECT_EQ(h.logs(zt::LogType::Error).size(), 1u);
}

TEST(Houses, WindowsOfTypesCToHFlickerAndGoDarkWhenSwitchedOffWhileTheirFlickerRunsOn) {
    for (HouseType type : {HouseType::A, HouseType::B, HouseType::C, HouseType::H}) {
        Harness h(Harness::WithoutScene());
        Region r = BuildRegion(1, 1, type);
        House& house = *r.houses[0];
        // A straight line from 0 to 1 returns the time it is given, so FlickerValue is seconds
        // since lighting times animateSpeed: 0.5 * 0.5 = 0.25.
        house.FlickerCurve = zt::AnimationCurve::Linear(0, 0, 1, 1);
        house.animateSpeed = 0.5f;
        r.distribution->LightUpNewHouse();
        zt::Engine::Step(0.5f);
        EXPECT_EQ(house.hasLightSprite, HasWindowLight(type));
        if (!HasWindowLight(type)) {
            EXPECT_EQ(house.LightRenderer, nullptr);
            continue;
        }
        ASSERT_NE(house.LightRenderer, nullptr);
        zt::Scene::Main().PrepareToDraw();  // the light is worked out when a frame is drawn
        const float value = house.FlickerValue();
        EXPECT_FLOAT_EQ(value, 0.25f);
        EXPECT_FLOAT_EQ(house.LightRenderer->color.a, value);
        // Switching off only forces the alpha to 0. The flicker moves on to 0.5 in the dark, and
        // after the lights return it is at 0.75 instead of starting over.
        house.LightsOff();
        zt::Engine::Step(0.5f);
        zt::Scene::Main().PrepareToDraw();
        EXPECT_FLOAT_EQ(house.FlickerValue(), value + 0.25f);
        EXPECT_FLOAT_EQ(house.LightRenderer->color.a, 0);
        house.LightsOn();
        zt::Engine::Step(0.5f);
        zt::Scene::Main().PrepareToDraw();
        EXPECT_FLOAT_EQ(house.LightRenderer->color.a, value + 0.5f);
    }
}

TEST(Houses, HouseAllignmentLaysEightHousesOutInRowsOfTwoThreeAndThree) {
    Harness h(Harness::WithoutScene());
    HouseAllignment* layout = nullptr;
    std::vector<zt::Transform*> houses;
    zt::Scene::Main().Load("Block", 1, [&](zt::Scene& s) {
        auto& block = s.CreateObject("Block");
        for (int i = 0; i < 8; ++i) {
            auto& o = s.CreateObject("House", &block);
            o.tag = "House";
            // Only the first house differs, so finding its sprite on all eight shows that the
            // first one sets the look.
            o.AddComponent<zt::SpriteRenderer>().sprite = i == 0 ? "house_C" : "house_A";
            houses.push_back(&o.transform());
        }
        layout = &block.AddComponent<HouseAllignment>();
        layout->XoffSet = 2;
        layout->Yoffset = 1;
        layout->RandomColor = {0.5f, 0.6f, 0.7f, 1};
    });
    // One step along a row is (2, 1) and one step to the next row is (2, -1). The fifth house is
    // third in the second row: 2 * (2, 1) + (2, -1) = (6, 1). No frame is stepped, so the layout
    // must be done when Load returns.
    const zt::Vec3 expected[] = {{0, 0, 0}, {2, 1, 0}, {2, -1, 0}, {4, 0, 0}, {6, 1, 0},
                                 {4, -2, 0}, {6, -1, 0}, {8, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(houses[i]->localPosition, expected[i]) << i;
        auto* r = houses[i]->gameObject().GetComponent<zt::SpriteRenderer>();
        EXPECT_EQ(r->sprite, "house_C") << i;
        EXPECT_EQ(r->color, layout->RandomColor) << i;
    }
    EXPECT_EQ(layout->RegionHouseCounts, 8);
}

TEST(WindTowers, TheRotorSpeedFollowsTheBoostBetweenOneAnd2Point7) {
    Harness h(Harness::WithoutScene());
    Region r = BuildRegion(2, 2);
    r.distribution->LightUpNewHouse();
    r.distribution->LightUpNewHouse();  // one big tower shown
    struct Case {
        float power, speed;
    };
    // The cases fit 1 + 3 * power held between 1 and 2.7: 0.2 gives 1.6, 17 / 30 just reaches 2.7,
    // and -1 and 1 are cut off at the ends.
    for (Case c : {Case{0, 1}, Case{-1, 1}, Case{0.2f, 1.6f}, Case{17.f / 30, 2.7f}, Case{1, 2.7f}}) {
        r.towers->SetWindTowersExtraSpeeds(c.power);
        EXPECT_FLOAT_EQ(r.towers->extraSpeed, c.speed) << c.power;
        for (auto* rotor : r.towers->BigTowersRotors) EXPECT_FLOAT_EQ(rotor->extraSpeed(), c.speed) << c.power;
    }
}
