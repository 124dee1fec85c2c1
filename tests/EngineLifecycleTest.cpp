#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using namespace zt;

namespace {

std::vector<std::string> g_calls;

struct Early : Component {
    void Awake() override { g_calls.push_back("Early.Awake"); }
    void Start() override { g_calls.push_back("Early.Start"); }
};
struct Late : Component {
    void Awake() override { g_calls.push_back("Late.Awake"); }
    void OnEnable() override { g_calls.push_back("Late.OnEnable"); }
    void Start() override { g_calls.push_back("Late.Start"); }
    void Update() override { g_calls.push_back("Late.Update"); }
    void OnDisable() override { g_calls.push_back("Late.OnDisable"); }
    void OnDestroy() override { g_calls.push_back("Late.OnDestroy"); }
};

struct Manager : Component {
    static inline Handle<Manager> instance;
    void Awake() override {
        if (instance) {
            scene().Destroy(&gameObject());
            return;
        }
        instance = this;
    }
};

class EngineLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Main().Clear(true);
        ExecutionOrder::Clear();
        Time::Reset();
        g_calls.clear();
    }
    void TearDown() override {
        Scene::Main().Clear(true);
        ExecutionOrder::Clear();
    }
    void Frame(float dt = 0.1f) {
        Time::BeginFrame(dt);
        Scene::Main().Tick();
    }
};

TEST_F(EngineLifecycle, AwakesOfTheWholeSceneRunByOrderBeforeAnyStart) {
    ExecutionOrder::Set<Early>(-10);
    Scene::Main().Load("Test", 0, [](Scene& s) {
        s.CreateObject("late").AddComponent<Late>();
        auto& hidden = s.CreateObject("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Early>();
    });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Early.Awake", "Late.Awake", "Late.OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls.back(), "Late.Update");
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Early.Start"), 0);  // hidden: not started
    Scene::Main().FindIncludingHidden("hidden")->SetActive(true);
    Frame();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Early.Start"), 1);
}

TEST_F(EngineLifecycle, SecondInstanceDestroysItselfAndDestroyedInstanceCountsAsAbsent) {
    Scene::Main().Load("Test", 0, [](Scene& s) {
        s.CreateObject("a").AddComponent<Manager>();
        s.CreateObject("b").AddComponent<Manager>();
    });
    ASSERT_TRUE(Manager::instance);
    EXPECT_EQ(&Manager::instance->gameObject(), Scene::Main().Find("a"));
    EXPECT_EQ(Scene::Main().Find("b"), nullptr);
    Scene::Main().Load("Test", 0, [](Scene&) {});
    EXPECT_FALSE(Manager::instance);
}

// An object put under a parent that was destroyed earlier in the frame goes with its parent, instead of
// living on unparented where no scene load would ever remove it.
TEST_F(EngineLifecycle, ChildAddedToADestroyedParentIsDestroyedWithIt) {
    Scene::Main().Load("Test", 0, [](Scene&) {});
    auto& parent = Scene::Main().CreateObject("parent");
    Scene::Main().Destroy(&parent);
    Scene::Main().CreateObject("late child", &parent).AddComponent<Late>();
    Frame();
    EXPECT_EQ(Scene::Main().FindIncludingHidden("late child"), nullptr);
    EXPECT_EQ(Scene::Main().objectCount(), 0u);
    EXPECT_EQ(g_calls.back(), "Late.OnDestroy");
}

}  // namespace
