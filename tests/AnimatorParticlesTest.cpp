/*
 * Drives an Animator and a ParticleSystem in tiny scenes by stepping the engine by hand. The two
 * take their time differently: an animator's states advance with Engine::Step, while a particle
 * system gives off its timed particles when the scene is prepared for drawing. Particle tests
 * therefore need both calls, except for what Play and Emit release at once. The engine is global,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"

namespace {
class AnimatorParticles : public ::testing::Test {
protected:
    void SetUp() override { zt::Engine::Reset(); }
    void TearDown() override { zt::Engine::Reset(); }

    template <class T>
    T& Make() {
        // The callback has to run before Load returns, since the pointer it fills is dereferenced
        // right after.
        T* out = nullptr;
        zt::Scene::Main().Load("Test", 0, [&](zt::Scene& s) { out = &s.CreateObject("O").AddComponent<T>(); });
        return *out;
    }
};
}  // namespace

TEST_F(AnimatorParticles, TriggersMoveBetweenStatesAndTimedStatesEndOnce) {
    auto& a = Make<zt::Animator>();
    std::vector<std::string> entered, exited;
    a.onStateEnter = [&](const std::string& s) { entered.push_back(s); };
    a.onStateExit = [&](const std::string& s) { exited.push_back(s); };
    a.AddState("Idle");
    // A state with a duration and a following state moves on by itself, here to Opened after 0.5
    // seconds. Closed below has a duration but no successor, so it ends and stays current.
    a.AddState("Open", 0.5f, "Opened");
    a.AddState("Closed", 0.2f);
    a.AddTransition("Idle", "Unlock", "Open");
    a.Play("Idle");

    a.SetTrigger("Other");  // no transition uses it: it stays set
    EXPECT_TRUE(a.IsTriggerSet("Other"));
    a.SetTrigger("Unlock");
    EXPECT_EQ(a.currentState(), "Open");
    // A trigger that causes a transition is used up by it, but TriggerCount still remembers that
    // it was set.
    EXPECT_FALSE(a.IsTriggerSet("Unlock"));
    EXPECT_EQ(a.TriggerCount("Unlock"), 1);
    // Four steps make 0.4 seconds, short of the 0.5; the next 0.15 goes clearly past it. Not
    // landing exactly on the limit keeps float rounding out of the result.
    for (int i = 0; i < 4; ++i) zt::Engine::Step(0.1f);
    EXPECT_EQ(a.currentState(), "Open");
    zt::Engine::Step(0.15f);
    EXPECT_EQ(a.currentState(), "Opened");
    // Idle is missing because onStateExit reports a timed state running out, not a state being
    // left through a trigger. For the same reason Opened does not appear after Play("Closed")
    // below.
    EXPECT_EQ(exited, std::vector<std::string>{"Open"});
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Open", "Opened"}));

    a.Play("Closed");
    for (int i = 0; i < 5; ++i) zt::Engine::Step(0.1f);
    EXPECT_EQ(a.currentState(), "Closed");
    EXPECT_EQ(exited, (std::vector<std::string>{"Open", "Closed"}));  // once, not every frame after

    a.SetFloat("ExtraWindSpeed", 2.5f);
    a.SetBool("Running", true);
    EXPECT_EQ(a.GetFloat("ExtraWindSpeed"), 2.5f);
    // Reading a parameter that was not set gives zero or false instead of failing.
    EXPECT_EQ(a.GetFloat("Missing"), 0.f);
    EXPECT_TRUE(a.GetBool("Running"));
    EXPECT_FALSE(a.GetBool("Missing"));
}

TEST_F(AnimatorParticles, AParticleSystemCountsWhatItGivesOff) {
    auto& p = Make<zt::ParticleSystem>();
    p.rateOverTime = 10;
    // The particles are only seen: the effect runs its time as the frames are drawn.
    const auto drawn = [](float seconds) {
        zt::Engine::Step(seconds);
        zt::Scene::Main().PrepareToDraw();
    };
    drawn(1);
    EXPECT_EQ(p.emittedCount(), 0);  // not playing
    // Emit works without Play and adds its particles at once, without waiting for a drawn frame.
    p.Emit(30);
    EXPECT_EQ(p.emittedCount(), 30);
    p.Play();
    EXPECT_TRUE(p.isPlaying());
    for (int i = 0; i < 10; ++i) drawn(0.1f);
    // 30 from Emit plus 10 a second for one second. The tolerance of 1 allows for a particle
    // falling just before or after the end of a step.
    EXPECT_NEAR(p.emittedCount(), 40, 1);
    p.simulationSpeed = 2;
    // The doubled simulation speed doubles the yield: 1 second at 10 a second gives 20 more, from
    // 40 to 60.
    drawn(1);
    EXPECT_NEAR(p.emittedCount(), 60, 1);
    // Undrawn frames are caught up on by the next drawn one, and a hidden effect gives off nothing.
    for (int i = 0; i < 10; ++i) zt::Engine::Step(0.1f);
    // The ten steps have passed a second without a draw, so the count stands still. The single
    // draw that follows delivers the whole 20.
    EXPECT_NEAR(p.emittedCount(), 60, 1);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_NEAR(p.emittedCount(), 80, 1);
    p.gameObject().SetActive(false);
    zt::Engine::Step(1);
    p.gameObject().SetActive(true);
    // The second spent hidden is not made up for: 0.5 seconds at 20 a second adds 10, giving 90
    // and not 110.
    drawn(0.5f);
    EXPECT_NEAR(p.emittedCount(), 90, 1);
    p.emissionEnabled = false;
    const long long before = p.emittedCount();
    drawn(1);
    EXPECT_EQ(p.emittedCount(), before);
    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    // Neither Emit nor hiding and showing the object counts as another play.
    EXPECT_EQ(p.playCount(), 1);
}

TEST_F(AnimatorParticles, ABurstGivesOffItsParticlesAtOnceAndEndsAfterItsDuration) {
    auto& p = Make<zt::ParticleSystem>();
    p.rateOverTime = 0;
    p.burstCount = 24;
    p.duration = 0.5f;
    p.Play();
    // The burst leaves inside Play, before a step or a draw.
    EXPECT_EQ(p.emittedCount(), 24);
    for (int i = 0; i < 4; ++i) zt::Engine::Step(0.1f);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_TRUE(p.isPlaying());
    // Brings the total to 0.55 seconds, past the duration of 0.5. The draw after it is what lets
    // the effect notice its end.
    zt::Engine::Step(0.15f);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_FALSE(p.isPlaying());
    // Playing again after the end repeats the burst, so the total is 24 + 24.
    p.Play();
    EXPECT_EQ(p.emittedCount(), 48);
}

TEST_F(AnimatorParticles, ShowingAnAnimatorAgainPlaysItsDefaultState) {
    auto& a = Make<zt::Animator>();
    a.AddState("PopUp", 0.2f);
    a.defaultState = "PopUp";
    int ends = 0;
    // The handler hides the animator's own object from within the animator's update, so the
    // animator must cope with being switched off during its callback.
    a.onStateExit = [&](const std::string&) { ++ends; a.gameObject().SetActive(false); };
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_EQ(a.currentState(), "PopUp");
    for (int i = 0; i < 3; ++i) zt::Engine::Step(0.1f);
    EXPECT_EQ(ends, 1);
    a.gameObject().SetActive(true);
    // Showing the object starts the default state from zero. Had the old time been kept, already
    // past 0.2, the state could not run its full length a second time.
    EXPECT_EQ(a.stateTime(), 0.f);
    for (int i = 0; i < 3; ++i) zt::Engine::Step(0.1f);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorParticles, PlayAndStopTakeTheChildEffectsAlongUnlessToldNot) {
    zt::ParticleSystem *burst = nullptr, *flash = nullptr, *sparks = nullptr;
    zt::Scene::Main().Load("Test", 0, [&](zt::Scene& s) {
        auto& o = s.CreateObject("Burst");
        burst = &o.AddComponent<zt::ParticleSystem>();
        flash = &s.CreateObject("Flash", &o).AddComponent<zt::ParticleSystem>();
        auto& hidden = s.CreateObject("Hidden", &o);
        sparks = &s.CreateObject("Sparks", &hidden).AddComponent<zt::ParticleSystem>();
        // Hidden after Sparks was added, so Sparks is inactive through its parent and not through
        // a switch of its own.
        hidden.SetActive(false);
    });
    burst->burstCount = 5;
    flash->burstCount = 1;
    sparks->burstCount = 3;
    burst->Play();
    EXPECT_TRUE(flash->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());  // hidden grandchildren too, as they would show when shown
    EXPECT_EQ(flash->emittedCount(), 1);
    EXPECT_EQ(sparks->emittedCount(), 3);
    burst->Stop();
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_FALSE(flash->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());

    // With false the call stays with the effect itself: Flash keeps the single play it got from
    // the first call, and Stop(false) below leaves it running in the same way.
    burst->Play(false);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(flash->isPlaying());
    EXPECT_EQ(flash->playCount(), 1);
    flash->Play();
    burst->Stop(false);
    EXPECT_TRUE(flash->isPlaying());
}
