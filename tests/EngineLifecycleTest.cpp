/*
 * Records the calls that small components receive and compares their order with the order the
 * engine promises. The first tests cover awakes, single instances and destruction. The last one
 * runs a table of cases: each builds named actors, gives some of them a hook that shows, hides,
 * adds or destroys others in a chosen frame, and states the expected calls as one line of text.
 * The call record and frame number are global, so they are reset for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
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
    // Shared by all managers and not tied to a scene; it becomes empty by itself when the
    // component it names is destroyed.
    static inline Handle<Manager> instance;
    void Awake() override {
        if (instance) {
            // A second manager removes its own object and leaves `instance` with the first.
            scene().Destroy(&gameObject());
            return;
        }
        instance = this;
    }
};

class EngineLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Old objects are cleared before g_calls, so calls they make while going away do not end
        // up in the next test's record.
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
        // The time moves on before the scene ticks, so components see the step of the frame they
        // are in.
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
        // A component on a hidden object still gets its Awake, and with order -10 it gets it
        // before Late, though it was added later. Start waits until the object is first shown.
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
    // The second object can no longer be found once Load has returned, without a frame in between.
    EXPECT_EQ(Scene::Main().Find("b"), nullptr);
    // Loading an empty scene destroys the first manager, and nobody has to reset the handle.
    Scene::Main().Load("Test", 0, [](Scene&) {});
    EXPECT_FALSE(Manager::instance);

    // Empty from the destruction on, before the memory is released at the end of the frame and after.
    Scene::Main().Load("Test", 0, [](Scene& s) { s.CreateObject("c").AddComponent<Manager>(); });
    ASSERT_TRUE(Manager::instance);
    // Copied before the destruction, to show that a copy goes empty along with the original.
    Handle<Manager> copy = Manager::instance;
    Scene::Main().Destroy(Scene::Main().Find("c"));
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(Manager::instance);
    Engine::Step(0.1f);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(Manager::instance);
}

// An object put under a parent that was destroyed earlier in the frame goes with its parent, instead of
// living on unparented where no scene load would ever remove it.
TEST_F(EngineLifecycle, ChildAddedToADestroyedParentIsDestroyedWithIt) {
    Scene::Main().Load("Test", 0, [](Scene&) {});
    auto& parent = Scene::Main().CreateObject("parent");
    Scene::Main().Destroy(&parent);
    // `parent` can still be used here, because a destroyed object's memory is kept until the end
    // of the frame.
    Scene::Main().CreateObject("late child", &parent).AddComponent<Late>();
    Frame();
    EXPECT_EQ(Scene::Main().FindIncludingHidden("late child"), nullptr);
    // Counts hidden and forgotten objects too: neither parent nor child may remain.
    EXPECT_EQ(Scene::Main().objectCount(), 0u);
    EXPECT_EQ(g_calls.back(), "Late.OnDestroy");
}

// ---- the frame's guarantees while objects are shown, hidden, enabled, added and destroyed mid-frame ----

int g_frame = 0;  // the frame being played, from 1

// Notes its Start, Update, LateUpdate and OnDestroy; what it does on one of them is the case's.
struct Actor : Component {
    std::string who;
    std::function<void(const std::string& point)> then;
    // The call is noted before the hook runs, so in the record it stands ahead of whatever the
    // hook sets off.
    void Note(const char* point) {
        g_calls.push_back(who + "." + point);
        if (then) then(point);
    }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
// Execution order is set per type, so these empty kinds exist only to be given orders of their
// own.
struct EarlyActor : Actor {};
struct LateActor : Actor {};

// Finds the derived kinds as well, since it asks for the base type. The name must exist, as the
// result is used unchecked.
Actor& Cast(const std::string& who) {
    GameObject* g = Scene::Main().FindIncludingHidden(who);
    return *g->GetComponent<Actor>();
}
// A new object of that name with an actor of that kind, under `parent`.
template <class Kind = Actor>
Actor& Make(const std::string& who, GameObject* parent = nullptr) {
    auto& actor = Scene::Main().CreateObject(who, parent).AddComponent<Kind>();
    // The name is set after AddComponent, which is early enough because an actor notes nothing
    // before its Start.
    actor.who = who;
    return actor;
}
// Looks among hidden objects too, otherwise a hidden one could not be shown again.
void Show(const std::string& who, bool shown) { Scene::Main().FindIncludingHidden(who)->SetActive(shown); }
void Enable(const std::string& who, bool enabled) { Cast(who).SetEnabled(enabled); }
void Kill(const std::string& who) { Scene::Main().Destroy(Scene::Main().FindIncludingHidden(who)); }
// `who` does `what` at that point of that frame.
void At(const std::string& who, const std::string& point, int frame, std::function<void()> what) {
    // Sets the actor's only hook and replaces an earlier one, so cases that act in two frames
    // write `then` themselves. The values are copied because the hook runs long after this
    // function has returned.
    Cast(who).then = [point, frame, what](const std::string& p) {
        if (p == point && g_frame == frame) what();
    };
}

struct FrameCase {
    const char* name;
    std::function<void()> build;  // inside the scene's build
    std::function<void()> arm;    // after the build, before the first frame
    const char* calls;            // every noted call of the first frames, frames apart by " | "
};

TEST_F(EngineLifecycle, FramesKeepOrderStartBeforeUpdateAndSkipWhatWasTurnedOffOnTheWay) {
    ExecutionOrder::Set<EarlyActor>(-5);
    ExecutionOrder::Set<LateActor>(5);
    const std::vector<FrameCase> cases = {
        {"by the kind's order, then by creation",
         [] {
             // Created first but of the kind with order 5, so it runs last; a and b share the
             // default order and keep the order of creation.
             Make<LateActor>("z");
             Make("a");
             Make<EarlyActor>("e");
             Make("b");
         },
         [] {},
         "e.Start a.Start b.Start z.Start e.Update a.Update b.Update z.Update "
         "e.LateUpdate a.LateUpdate b.LateUpdate z.LateUpdate | "
         "e.Update a.Update b.Update z.Update e.LateUpdate a.LateUpdate b.LateUpdate z.LateUpdate"},
        {"an object shown by a Start starts in the same frame, before any Update",
         [] {
             Make("a");
             // Hidden when the frame begins, so it starts after a despite its lower order. The
             // updates that follow are in order again.
             Make<EarlyActor>("b");
             Show("b", false);
         },
         [] { At("a", "Start", 1, [] { Show("b", true); }); },
         "a.Start b.Start b.Update a.Update b.LateUpdate a.LateUpdate | b.Update a.Update b.LateUpdate a.LateUpdate"},
        {"hidden by an earlier Update: skipped; shown again: its LateUpdate in that frame, no second Start",
         [] {
             Make("a");
             Make("b");
         },
         [] {
             Cast("a").then = [](const std::string& p) {
                 if (p == "Update" && g_frame == 2) Show("b", false);
                 // b was hidden when this Update round began and so misses it, even though its
                 // turn was still to come. The LateUpdate round begins later and includes it.
                 if (p == "Update" && g_frame == 3) Show("b", true);
             };
         },
         "a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate | a.Update a.LateUpdate | "
         "a.Update a.LateUpdate b.LateUpdate | a.Update b.Update a.LateUpdate b.LateUpdate"},
        {"disabled by an earlier Update: skipped; disabled and enabled, or hidden and shown, on the way: runs",
         [] {
             Make("a");
             Make("b");
             Make("c");
             Make("d");
         },
         [] {
             Cast("a").then = [](const std::string& p) {
                 if (p != "Update" || g_frame != 2) return;
                 Enable("b", false);
                 Enable("c", false);
                 // c and d were on when the round began and are on again at their turn, so they
                 // lose nothing. An actor has to be on at both moments to be updated.
                 Enable("c", true);
                 Show("d", false);
                 Show("d", true);
             };
         },
         "a.Start b.Start c.Start d.Start a.Update b.Update c.Update d.Update "
         "a.LateUpdate b.LateUpdate c.LateUpdate d.LateUpdate | "
         "a.Update c.Update d.Update a.LateUpdate c.LateUpdate d.LateUpdate | "
         "a.Update c.Update d.Update a.LateUpdate c.LateUpdate d.LateUpdate"},
        {"never started and shown by an Update: starts in the next frame, before its first Update",
         [] {
             Make("a");
             Make("b");
             // Shown only after the starts of frame 1, b gets nothing more in that frame, not even
             // a LateUpdate, because it has not started.
             Show("b", false);
         },
         [] { At("a", "Update", 1, [] { Show("b", true); }); },
         "a.Start a.Update a.LateUpdate | b.Start a.Update b.Update a.LateUpdate b.LateUpdate"},
        {"destroyed during an Update, itself and a later one: neither runs on",
         [] {
             Make("a");
             Make("b");
             Make("c");
         },
         [] {
             At("a", "Update", 2, [] {
                 // OnDestroy comes at once, not at the end of the frame, so both stand in the
                 // record before c's Update.
                 Kill("b");
                 Kill("a");
             });
         },
         "a.Start b.Start c.Start a.Update b.Update c.Update a.LateUpdate b.LateUpdate c.LateUpdate | "
         "a.Update b.OnDestroy a.OnDestroy c.Update c.LateUpdate | c.Update c.LateUpdate"},
        {"an earlier one destroyed during an Update misses its LateUpdate",
         [] {
             Make("a");
             Make("b");
         },
         [] { At("b", "Update", 2, [] { Kill("a"); }); },
         "a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate | a.Update b.Update a.OnDestroy b.LateUpdate | "
         "b.Update b.LateUpdate"},
        {"added during an Update: starts in the next frame",
         [] { Make("a"); },
         [] { At("a", "Update", 2, [] { Make<EarlyActor>("n"); }); },
         "a.Start a.Update a.LateUpdate | a.Update a.LateUpdate | n.Start n.Update a.Update n.LateUpdate a.LateUpdate"},
        {"a hidden parent stops its children; a child moved out from under it runs again",
         [] {
             Make("a");
             // k itself is never switched off; it stops because its parent is hidden and runs
             // again once moved to the top level.
             Make("k", &Make("p").gameObject());
         },
         [] {
             Cast("a").then = [](const std::string& p) {
                 if (p == "Update" && g_frame == 2) Show("p", false);
                 // Being moved out counts like being shown: k misses the round under way, gets its
                 // LateUpdate and is not started a second time.
                 if (p == "Update" && g_frame == 3) Scene::Main().FindIncludingHidden("k")->transform().SetParent(nullptr);
             };
         },
         "a.Start p.Start k.Start a.Update p.Update k.Update a.LateUpdate p.LateUpdate k.LateUpdate | "
         "a.Update a.LateUpdate | a.Update a.LateUpdate k.LateUpdate | a.Update k.Update a.LateUpdate k.LateUpdate"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No hook waits for frame 0, so hooks stay quiet while the last case's scene is removed
        // and the new one is built.
        g_frame = 0;
        Scene::Main().Load("Frames", 0, [&](Scene&) { c.build(); });
        c.arm();
        // Drops the OnDestroy calls of the previous case's actors, which the load has just
        // removed.
        g_calls.clear();
        std::string seen;
        // Bars separate the frames, so two bars in the expected text mean three frames to play.
        const int frames = static_cast<int>(std::count(c.calls, c.calls + std::strlen(c.calls), '|')) + 1;
        for (g_frame = 1; g_frame <= frames; ++g_frame) {
            Frame();
            // Puts a space between calls, but none at the very start or after a bar, which brings
            // its own.
            for (const std::string& call : g_calls) seen += (seen.empty() || seen.ends_with("| ") ? "" : " ") + call;
            g_calls.clear();
            if (g_frame < frames) seen += " | ";
        }
        EXPECT_EQ(seen, c.calls);
    }
}

}  // namespace
