/*
 * Steps the engine by hand with chosen frame lengths and checks when delayed calls, repeating
 * calls and coroutines run, then how an event copes with changes while it is being raised. The
 * fixture loads a scene holding one Ticker; a test hangs work on it, plays some seconds and
 * compares the counters. Engine, scene and time scale are global state, so a reset stands before
 * and after the tests. The event test builds its own scene of Listeners, which share one static
 * event and one log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using namespace zt;

namespace {

struct Ticker : Component {
    int calls = 0;
    int gameSteps = 0, realSteps = 0;
    // Loops without end, so gameSteps is the number of waits completed so far; only stopping the
    // routine ends it.
    Routine GameWait() {
        for (;;) {
            co_await WaitForSeconds{1};
            ++gameSteps;
        }
    }
    Routine RealWait() {
        for (;;) {
            co_await WaitForSecondsRealtime{1};
            ++realSteps;
        }
    }
};

class EngineScheduler : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // The builder fills in the pointer, and tests use it straight after SetUp, so Load must
        // have run the builder by the time it returns.
        Scene::Main().Load("Test", 0, [this](Scene& s) { ticker = &s.CreateObject("ticker").AddComponent<Ticker>(); });
    }
    void TearDown() override { Engine::Reset(); }
    void Play(double seconds, float frame = 0.1f) {
        // Rounds up to whole frames: Play(1.05) runs 11 frames of 0.1 s, about 1.1 s. The small
        // margin stops a rounding error in t from adding one more.
        for (double t = 0; t < seconds - 1e-6; t += frame) Engine::Step(frame);
    }
    Ticker* ticker = nullptr;
};

TEST_F(EngineScheduler, DelayedCallsAreCancelledByNameOnly) {
    ticker->Invoke("A", 1, [this] { ticker->calls += 1; });
    ticker->Invoke("B", 1, [this] { ticker->calls += 10; });
    EXPECT_TRUE(ticker->IsInvoking("A"));
    ticker->CancelInvoke("A");
    EXPECT_FALSE(ticker->IsInvoking("A"));
    // Both calls were due at 1 s, so a total of 10 rather than 11 shows that only B ran.
    Play(1.5);
    EXPECT_EQ(ticker->calls, 10);
    EXPECT_FALSE(ticker->IsInvoking("B"));
}

TEST_F(EngineScheduler, RepeatingCallCatchesUpEveryPeriodOfALongFrame) {
    ticker->InvokeRepeating("Pay", 1, 1, [this] { ++ticker->calls; });
    Engine::Step(0.5f);
    EXPECT_EQ(ticker->calls, 0);
    Engine::Step(10.f);  // periods due at 1, 2, ..., 10
    EXPECT_EQ(ticker->calls, 10);
    ticker->CancelInvoke();
    Engine::Step(5.f);
    EXPECT_EQ(ticker->calls, 10);
}

TEST_F(EngineScheduler, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsGoOn) {
    ticker->StartCoroutine(ticker->GameWait());
    ticker->StartCoroutine(ticker->RealWait());
    Time::SetTimeScale(0);
    // About 3.1 real seconds pass: three waits end, and the spare frame keeps rounding from
    // deciding the third.
    Play(3.05);
    EXPECT_EQ(ticker->gameSteps, 0);
    EXPECT_EQ(ticker->realSteps, 3);
    Time::SetTimeScale(1);
    Play(2.05);
    EXPECT_EQ(ticker->gameSteps, 2);
}

TEST_F(EngineScheduler, HidingStopsRoutinesButNotDelayedCalls) {
    ticker->StartCoroutine(ticker->GameWait());
    ticker->Invoke("Later", 2, [this] { ++ticker->calls; });
    // The routine has made one step and the delayed call still has about 0.9 s to go, so it falls
    // due while the object is hidden.
    Play(1.05);
    EXPECT_EQ(ticker->gameSteps, 1);
    ticker->gameObject().SetActive(false);
    EXPECT_EQ(ticker->StartCoroutine(ticker->GameWait()), 0u);  // refused while hidden
    Play(3);
    ticker->gameObject().SetActive(true);
    Play(2);
    // Still one after two more shown seconds: hiding ended the routine and did not just pause it.
    EXPECT_EQ(ticker->gameSteps, 1);
    EXPECT_EQ(ticker->calls, 1);
}

TEST_F(EngineScheduler, DestroyingAnObjectEndsItsRoutinesAndCalls) {
    ticker->StartCoroutine(ticker->GameWait());
    ticker->InvokeRepeating("Pay", 0, 1, [] {});
    Scene::Main().Destroy(&ticker->gameObject());
    // The counts are read after a frame, which leaves room for the clean-up to happen in the step
    // rather than inside Destroy.
    Engine::Step(0.1f);
    EXPECT_EQ(Scene::Main().routineCount(), 0u);
    EXPECT_EQ(Scene::Main().invokeCount(), 0u);
}

TEST_F(EngineScheduler, AThrowingDelayedCallIsLoggedAndTheFrameGoesOn) {
    ticker->Invoke("Std", 0.5f, [] { throw std::runtime_error("broken"); });
    // An int is no std::exception, so a handler for that type alone would let this one escape.
    ticker->Invoke("Other", 0.5f, [] { throw 42; });
    ticker->Invoke("After", 0.5f, [this] { ++ticker->calls; });
    EXPECT_NO_THROW(Play(1));
    EXPECT_EQ(ticker->calls, 1);
}

struct Listener : Component {
    static inline Event Changed;
    static inline std::vector<std::string>* log = nullptr;
    Listener* other = nullptr;
    void RemoveSelf() {
        log->push_back(gameObject().name);
        // A subscription is matched by object and method together, so a's RemoveOther entry is
        // untouched by these removals.
        Changed.Remove(this, &Listener::RemoveSelf);
    }
    void RemoveOther() {
        log->push_back(gameObject().name);
        Changed.Remove(other, &Listener::RemoveSelf);
    }
};

TEST(EngineEvents, RemovalDuringARaiseIsSafeAndSkipsThoseNotYetCalled) {
    Engine::Reset();
    std::vector<std::string> calls;
    Listener::log = &calls;
    Listener *a = nullptr, *b = nullptr, *c = nullptr;
    Scene::Main().Load("Test", 0, [&](Scene& s) {
        a = &s.CreateObject("a").AddComponent<Listener>();
        b = &s.CreateObject("b").AddComponent<Listener>();
        c = &s.CreateObject("c").AddComponent<Listener>();
    });
    a->other = c;
    Listener::Changed.Add(a, &Listener::RemoveOther);
    Listener::Changed.Add(b, &Listener::RemoveSelf);
    Listener::Changed.Add(c, &Listener::RemoveSelf);
    Listener::Changed.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // a removed c before its turn; b removed itself
    EXPECT_EQ(Listener::Changed.Count(), 1u);
    EXPECT_TRUE(Listener::Changed.Contains(a, &Listener::RemoveOther));

    // A subscriber whose object has been destroyed is skipped rather than called.
    Scene::Main().Destroy(&a->gameObject());
    calls.clear();
    Listener::Changed.Raise();
    EXPECT_TRUE(calls.empty());
    // The event is static and outlives the scene, so its entries have to be dropped by hand.
    Listener::Changed.Clear();
    EXPECT_EQ(Listener::Changed.Count(), 0u);
    Engine::Reset();
}

}  // namespace
