/*
 * Checks engine services that are reached through global state: building from templates, scene
 * loading, ray casts, focus notices, random numbers, logging and the clock. The fixture resets the
 * engine, empties the shared record and sets a portrait screen before a test. Part components
 * write their callbacks into that record, so a test can compare both which ones ran and in what
 * order. The clock test stands apart from the fixture and puts the system clock back itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"

using namespace zt;

namespace {

std::vector<std::string> g_seen;

struct Part : Component {
    // Notes the child count at the moment of the call, which tells whether the children were
    // already there.
    void Awake() override { g_seen.push_back(gameObject().name + ".Awake children=" + std::to_string(transform().childCount())); }
    void OnApplicationFocus(bool focus) override { g_seen.push_back(gameObject().name + (focus ? ".focus" : ".blur")); }
};

class EngineServices : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        g_seen.clear();
        Screen::Set(1080, 1920);
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(EngineServices, ATemplateIsBuiltWholeBeforeItsCreationStepsRun) {
    Scene::Main().Load("Test", 0, [](Scene&) {});
    // Part is added to House before Window exists. If Awake ran at once inside AddComponent, House
    // would report children=0 instead of 1.
    Scene::Template house = [](Scene& s, GameObject* parent) -> GameObject& {
        auto& root = s.CreateObject("House", parent);
        root.AddComponent<Part>();
        s.CreateObject("Window", &root).AddComponent<Part>();
        return root;
    };
    GameObject& made = Scene::Main().Instantiate(house);
    EXPECT_EQ(made.transform().childCount(), 1);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"House.Awake children=1", "Window.Awake children=0"}));
}

// A load asked for at the end of one test (or harness) must not happen in the next one's first frame.
TEST_F(EngineServices, AResetForgetsASceneLoadThatWasAskedForAndNotYetMade) {
    // Being static, it needs no capture, so the registered builder holds no reference to a dead
    // local. Setting it to 0 separately gives a repeated run of the test a fresh count.
    static int built;  // the registration outlives the test
    built = 0;
    SceneManager::Register("Asked before a reset", 990, [](Scene&) { ++built; });
    SceneManager::LoadScene("Asked before a reset");
    ASSERT_TRUE(SceneManager::HasPendingLoad());
    Engine::Reset();
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    // This frame would carry out the load if the reset had left it pending.
    Engine::Step(0.1f);
    EXPECT_EQ(built, 0);
    // Loads by number what was registered by name above: the reset drops the request but keeps the
    // registration.
    SceneManager::LoadScene(990);  // a load asked for after the reset still happens
    Engine::Step(0.1f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Scene::Main().name(), "Asked before a reset");
}

TEST_F(EngineServices, RayCastHitsTheNearestShownColliderOnTheMaskedLayers) {
    Scene::Main().Load("Test", 0, [](Scene& s) {
        auto& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().localPosition = {0, 0, -10};
        cam.AddComponent<Camera>().orthographicSize = 10;
        auto make = [&](const char* name, float z, int layer) {
            auto& g = s.CreateObject(name);
            g.transform().localPosition = {2, 3, z};
            g.layer = layer;
            g.AddComponent<BoxCollider>().size = {2, 2};
        };
        // With the camera at z = -10, Front is 11 units away and Back 15, though Back is created
        // first; creation order must not decide the hit.
        make("Back", 5, 0);
        make("Front", 1, 8);
    });
    Engine::Step(0.02f);
    Camera& cam = *Camera::main();
    // The colliders are 2 wide around (2, 3), covering x from 1 to 3 and y from 2 to 4, so this
    // point lies inside both.
    Vec3 screen = cam.WorldToScreenPoint({2.5f, 3.5f, 0});
    auto hit = Physics::Raycast(cam, screen.xy());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Front");
    // The mask has one bit per layer. Bit 0 leaves out Front on layer 8, so the ray passes it and
    // reaches Back.
    hit = Physics::Raycast(cam, screen.xy(), 1u << 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Back");
    Scene::Main().Find("Back")->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(cam, screen.xy(), 1u << 0));
    EXPECT_FALSE(Physics::Raycast(cam, cam.WorldToScreenPoint({-5, -5, 0}).xy()));
}

TEST_F(EngineServices, FocusNoticesReachShownComponentsOnly) {
    Scene::Main().Load("Test", 0, [](Scene& s) {
        s.CreateObject("Shown").AddComponent<Part>();
        auto& hidden = s.CreateObject("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Part>();
    });
    Engine::Step(0.02f);
    // Drops the Awake lines recorded so far, leaving just the focus notices to compare.
    g_seen.clear();
    Application::NotifyFocus(false);
    Application::NotifyFocus(false);  // no change, no notice
    Application::NotifyFocus(true);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Shown.blur", "Shown.focus"}));
}

TEST_F(EngineServices, ImageFillIsClampedAndRandomRangesHoldTheirBounds) {
    Image image;
    // NaN needs its own case because comparisons with it are false, so a clamp made of plain
    // less-than and greater-than tests would let it through.
    const std::pair<float, float> fills[] = {{-0.5f, 0}, {0.25f, 0.25f}, {3, 1}, {NAN, 0}};
    for (auto [in, out] : fills) {
        image.SetFillAmount(in);
        EXPECT_EQ(image.fillAmount(), out) << in;
    }
    Random::Seed(7);
    for (int i = 0; i < 2000; ++i) {
        int n = Random::Range(2, 5);
        // The integer range leaves out its upper bound, while the float range below may return it.
        EXPECT_TRUE(n >= 2 && n < 5);
        float f = Random::Range(1.f, 2.f);
        EXPECT_TRUE(f >= 1.f && f <= 2.f);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Seed(7);
    int a = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST_F(EngineServices, EveryLogMessageReachesTheMessageEventWithItsKind) {
    std::vector<std::pair<std::string, LogType>> got;
    int token = 0;
    // The address of token serves as the subscriber's key. The same key must be removed before the
    // test ends, since the lambda refers to the local list.
    Log::messageReceived.Add(&token, [&](const std::string& m, const std::string&, LogType t) { got.emplace_back(m, t); });
    LogType echo = Log::EchoLevel();
    // The echo level is global, so the old one is put back below. Both messages must reach the
    // event whatever this level is.
    Log::SetEchoLevel(LogType::Exception);
    Log::Warning("w");
    Log::Assert(true, "not sent");
    Log::Assert(false, "a");
    Log::SetEchoLevel(echo);
    Log::messageReceived.Remove(&token);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(std::string("w"), LogType::Warning));
    EXPECT_EQ(got[1], std::make_pair(std::string("a"), LogType::Assert));
}

}  // namespace

namespace {

// The manual clock moves by any amount a script can name and stays within the calendar; a move that
// would pass either end stops there (converting such a move to ticks would overflow them).
TEST(ManualClock, MovesStopAtTheEndsOfTheCalendar) {
    constexpr std::int64_t Start = 639'040'320'000'000'000;
    // Ticks run at ten million a second, so 1.5 s is 15'000'000 ticks. Infinity stops at the last
    // tick, and NaN leaves the clock where it was.
    struct Move {
        double seconds;
        std::int64_t ticks;  // where the clock ends
    } moves[] = {
        {1.5, Start + 15'000'000},
        {-0.25, Start - 2'500'000},
        {1e308, DateTime::MaxTicks},
        {std::numeric_limits<double>::infinity(), DateTime::MaxTicks},
        {-1e308, 0},
        {std::nan(""), Start},
    };
    for (const Move& m : moves) {
        // Starting again for each case keeps the moves from adding up.
        Clock::UseManual(Start);
        Clock::AdvanceManual(m.seconds);
        EXPECT_EQ(Clock::UtcTicks(), m.ticks) << m.seconds;
    }
    Clock::UseManual(DateTime::MaxTicks);
    Clock::AdvanceManual(1);
    EXPECT_EQ(Clock::UtcTicks(), DateTime::MaxTicks);
    Clock::UseSystem();
}

}  // namespace
