/*
 * Checks the wind from two sides: the particle effects that a boost's strength drives, and the
 * rotors that turn by elapsed time. Each test builds its own Harness and then reads singletons
 * such as VFXManager and WindTowers. Stepping the game and drawing it are separate here: where a
 * test needs particles or rotors to have moved, it calls PrepareToDraw first.
 */
#include <gtest/gtest.h>

#include "boost/CarStation.h"
#include "boost/PowerBoostManager.h"
#include "boost/UIPowerTap.h"
#include "economy/WindRotor.h"
#include "economy/WindTowers.h"
#include "effects/VFXManager.h"
#include "platform/Scene.h"
#include "platform/ParticleSystem.h"
#include "tests/UiGame.h"
#include "ui/UIUpgrade.h"

namespace {
bool Emitting(const std::array<zt::ParticleSystem*, 2>& effects) {
    return effects[0] && effects[1] && effects[0]->emissionEnabled && effects[1]->emissionEnabled;
}
// Not the negation of Emitting: with one effect on and the other off, or with a null entry, both
// return false. That is why the cases below check the two together.
bool Calm(const std::array<zt::ParticleSystem*, 2>& effects) {
    return effects[0] && effects[1] && !effects[0]->emissionEnabled && !effects[1]->emissionEnabled;
}
}  // namespace

TEST(WindEffects, TheBoostsStrengthSetsTheSpeedTheLeavesAndTheClouds) {
    Harness h;
    VFXManager& vfx = *VFXManager::instance;
    struct Case {
        float r, speed;
        bool leaves, clouds;
    };
    // The expected speeds fit eight times the strength, held between 0.8 and 3: 0.15 gives 1.2,
    // 0.09 would give 0.72 and is raised to 0.8, 0.5 would give 4 and is held at 3. Leaves are
    // still off at 0.1, clouds still off at 0.15.
    for (Case c : {Case{0.09f, 0.8f, false, false}, Case{0.1f, 0.8f, false, false}, Case{0.15f, 1.2f, true, false},
                   Case{0.2f, 1.6f, true, true}, Case{0.5f, 3.0f, true, true}}) {
        SCOPED_TRACE(c.r);
        vfx.Blow(c.r);
        EXPECT_FLOAT_EQ(vfx.WindsSimulationSpeed(), c.speed);
        // The strength itself is reported back unclamped, unlike the simulation speed.
        EXPECT_FLOAT_EQ(vfx.WindsSpeed(), c.r);
        for (const auto* group : {&vfx.Winds, &vfx.Leaves, &vfx.Clouds})
            for (zt::ParticleSystem* p : *group) EXPECT_FLOAT_EQ(p->simulationSpeed, c.speed);
        EXPECT_EQ(Emitting(vfx.Leaves), c.leaves);
        EXPECT_EQ(Calm(vfx.Leaves), !c.leaves);
        EXPECT_EQ(Emitting(vfx.Clouds), c.clouds);
        EXPECT_EQ(Calm(vfx.Clouds), !c.clouds);
    }
}

TEST(WindEffects, ABoostBlowsTheWindAndItsEndCalmsEverything) {
    Harness h;
    StartPlant(h);
    Money(1e12);
    UIUpgrade::instance->CarStationOf(1)->Upgrade();
    h.frames(1);
    VFXManager& vfx = *VFXManager::instance;
    EXPECT_TRUE(Calm(vfx.Winds));
    EXPECT_TRUE(Calm(vfx.Leaves));
    for (int i = 0; i < 15; ++i) {
        h.get<UIPowerTap>()->OnUIBoostHandle();
        h.frames(1);
    }
    ASSERT_TRUE(PowerBoostManager::instance->ExtraPowerInCircuit());
    EXPECT_TRUE(Emitting(vfx.Winds));
    // 0.8 is what the weakest strengths give in the test above, so a greater value shows the taps
    // got past that floor.
    EXPECT_GT(vfx.WindsSimulationSpeed(), 0.8f);
    zt::Scene::Main().PrepareToDraw();  // the particles fly in the frames drawn
    EXPECT_GT(vfx.Winds[0]->emittedCount(), 0);
    ASSERT_TRUE(h.advanceUntil([] { return !PowerBoostManager::instance->ExtraPowerInCircuit(); }, 30));
    // The wait stops as soon as the extra power is gone; one more frame gives the effects the
    // chance to follow.
    h.frames(1);
    for (const auto* group : {&vfx.Winds, &vfx.Leaves, &vfx.Clouds}) {
        EXPECT_TRUE(Calm(*group));
        // Calm means the normal speed of 1, not the 0.8 of a weak boost.
        EXPECT_FLOAT_EQ((*group)[0]->simulationSpeed, 1);
    }
}

// A rotor turns only in the frames drawn, but by the time since the frame before, and a change of the
// wind's speed in between turns the time before it at the speed of that time.
TEST(WindEffects, ARotorTurnsInDrawnFramesByTheTimeEachSpeedLasted) {
    Harness h;
    h.frames(1);
    WindTowers& towers = *WindTowers::instance;
    towers.AddSmallTower();
    ASSERT_FALSE(towers.SmallTowersRotors.empty());
    WindRotor* rotor = towers.SmallTowersRotors[0];
    const float start = rotor->transform().localEulerAngles.z;
    h.advance(2);
    EXPECT_EQ(rotor->transform().localEulerAngles.z, start);  // nothing drawn, nothing turned
    towers.SetWindTowersExtraSpeeds(0.5f);  // 2.5 times as fast from here
    h.advance(1);
    zt::Scene::Main().PrepareToDraw();
    // Two seconds at the plain speed and one at 2.5 times make 4.5 seconds' worth of turning;
    // applying the new speed to all three would give 7.5. The angle falls as the rotor turns, and
    // fmod keeps the sign, so the expected value may be negative.
    const float turned = rotor->degreesPerSecond * (2 + 2.5f * 1);
    EXPECT_NEAR(rotor->transform().localEulerAngles.z, std::fmod(start - turned, 360.f), 0.01f);
}
