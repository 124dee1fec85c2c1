/*
 * Throws exceptions out of the calls the engine makes into components and checks that each is
 * logged while everything else goes on. Probes write their calls to g_seen, and g_armed names the
 * point at which the faulty one throws. Play builds the scene, triggers the case and runs further
 * frames; the test then looks up the calls by their position in the record. Record, armed point
 * and event are shared by all cases, so they are reset before each. The last two tests use a log
 * subscriber that throws and a running game with a component that keeps failing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "economy/Bank.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "tests/UiGame.h"

using namespace zt;

namespace {

std::vector<std::string> g_seen;  // "who.entry point", in the order they ran
std::string g_armed;              // the entry point at which the faulty probe throws, once

// A component that notes every call the engine makes on it; the faulty one throws at the armed point.
struct Probe : Component {
    std::string who;
    // One event for all probes, so subscribers of an earlier case would still be called if it were
    // not cleared.
    static inline Event Raised;

    // The call is noted before the throw, so the failing call itself is in the record and later
    // positions can be measured from it.
    void Enter(const std::string& point) {
        g_seen.push_back(who + "." + point);
        if (who == "faulty" && point == g_armed) {
            // Disarmed before throwing, so the fault happens once. An armed Update would otherwise
            // fail in every frame and log more than the single message expected.
            g_armed.clear();
            throw std::runtime_error(point + " broke");
        }
    }
    void Awake() override { Enter("Awake"); }
    void OnEnable() override { Enter("OnEnable"); }
    void Start() override { Enter("Start"); }
    void Update() override { Enter("Update"); }
    void LateUpdate() override { Enter("LateUpdate"); }
    void OnDisable() override { Enter("OnDisable"); }
    void OnDestroy() override { Enter("OnDestroy"); }
    void OnApplicationFocus(bool) override { Enter("OnApplicationFocus"); }
    void OnApplicationPause(bool) override { Enter("OnApplicationPause"); }
    void OnApplicationQuit() override { Enter("OnApplicationQuit"); }
    // This wording must match the log's own name for the place, because the expected message is
    // put together from it.
    void OnRaised() { Enter("an event subscriber"); }
    // Fails in the first stretch of the routine, before any wait; NextFrameThen fails only when it
    // is resumed.
    Routine AtOnce() {
        Enter("a routine");
        co_return;
    }
    Routine NextFrameThen() {
        co_await NextFrame{};
        Enter("a routine");
    }
    // The condition is first asked inside the routine, then by the scheduler every frame.
    int untilAsked = 0;
    Routine Until() {
        co_await WaitUntil{[this] {
            // Answering false the first time makes the routine really wait, so the throw on the
            // second ask comes while the scheduler is asking.
            if (untilAsked++ == 0) return false;
            Enter("a routine's wait condition");
            return true;
        }};
    }
};

// One object holds the faulty probe and, after it, a witness that must still get every call; a
// bystander elsewhere shows that the frame goes on.
struct World {
    // Filled in while Play builds the scene. The pointers do not own anything, and after the case
    // that destroys the object they must not be followed.
    GameObject* object = nullptr;
    Probe* faulty = nullptr;
    Probe* witness = nullptr;
    Button* button = nullptr;
};

struct Case {
    const char* point;  // where it throws, as the log names it
    // Arms the fault and calls the entry point; none: armed before the scene is built.
    std::function<void(World&)> act;
};

void Arm(const char* point) { g_armed = point; }

// Where `what` was first seen at or after `from`; the size of the record when it was not.
std::size_t SeenFrom(std::size_t from, const std::string& what) {
    // The position counts from the start of the record, not from `from`, so results can be
    // compared with each other and with the record's size.
    return static_cast<std::size_t>(std::find(g_seen.begin() + static_cast<std::ptrdiff_t>(from), g_seen.end(), what) -
                                    g_seen.begin());
}

// Builds the world, plays its first frame, calls the entry point and plays two more frames; returns where
// the record stood before the call.
std::size_t Play(const Case& c, World& w) {
    Scene::Main().Load("Faults", 0, [&](Scene& s) {
        w.object = &s.CreateObject("probe");
        w.faulty = &w.object->AddComponent<Probe>();
        // The name is set during the build, before any awake, or a fault armed for Awake would not
        // find its probe.
        w.faulty->who = "faulty";
        w.button = &w.object->AddComponent<Button>();
        w.witness = &w.object->AddComponent<Probe>();
        w.witness->who = "witness";
        // Sits on an object of its own, so hiding or destroying the probe's object does not stop
        // it.
        s.CreateObject("bystander").AddComponent<Probe>().who = "bystander";
    });
    // The cases without an action have their fault by the end of this frame: Awake and OnEnable
    // during the load, Start, Update and LateUpdate here.
    Engine::Step(0.1f);
    const std::size_t acted = g_seen.size();
    if (c.act) c.act(w);
    // The first of these frames also runs delayed calls and resumes waiting routines.
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    return acted;
}

TEST(EngineFaults, AThrowingEntryPointIsLoggedAndTheOthersTheFrameAndTheNextFramesGoOn) {
    const Case cases[] = {
        {"Awake", nullptr},
        {"OnEnable", nullptr},
        {"Start", nullptr},
        {"Update", nullptr},
        {"LateUpdate", nullptr},
        {"OnEnable",
         [](World& w) {
             // Hidden before arming, so the fault meets the OnEnable of the second call.
             w.object->SetActive(false);
             Arm("OnEnable");
             w.object->SetActive(true);
         }},
        {"OnDisable",
         [](World& w) {
             Arm("OnDisable");
             w.object->SetActive(false);
         }},
        {"OnDisable",
         [](World& w) {
             Arm("OnDisable");
             // Switches the components off one by one, where the case above hides the whole
             // object.
             w.faulty->SetEnabled(false);
             w.witness->SetEnabled(false);
         }},
        {"OnDestroy",
         [](World& w) {
             Arm("OnDestroy");
             Scene::Main().Destroy(w.object);
         }},
        {"OnApplicationFocus",
         [](World&) {
             Arm("OnApplicationFocus");
             Application::NotifyFocus(false);
         }},
        {"OnApplicationPause",
         [](World&) {
             Arm("OnApplicationPause");
             Application::NotifyPause(true);
         }},
        {"OnApplicationQuit",
         [](World&) {
             Arm("OnApplicationQuit");
             Application::NotifyQuit();
         }},
        {"an event subscriber",
         [](World& w) {
             Probe::Raised.Add(w.faulty, &Probe::OnRaised);
             Probe::Raised.Add(w.witness, &Probe::OnRaised);
             Arm("an event subscriber");
             Probe::Raised.Raise();
         }},
        {"a click handler",
         [](World& w) {
             w.button->onClick.AddListener([f = w.faulty] { f->Enter("a click handler"); });
             w.button->onClick.AddListener([v = w.witness] { v->Enter("a click handler"); });
             Arm("a click handler");
             w.button->Click();
         }},
        {"a delayed call",
         [](World& w) {
             Arm("a delayed call");
             // A delay of 0.05 is shorter than the step of 0.1, so the call is due in the next
             // frame.
             w.faulty->Invoke("Later", 0.05f, [f = w.faulty] { f->Enter("a delayed call"); });
             w.witness->Invoke("Later", 0.05f, [v = w.witness] { v->Enter("a delayed call"); });
         }},
        {"a routine",
         [](World& w) {
             Arm("a routine");
             w.faulty->StartCoroutine(w.faulty->AtOnce());
             w.witness->StartCoroutine(w.witness->AtOnce());
         }},
        {"a routine",
         [](World& w) {
             Arm("a routine");
             w.faulty->StartCoroutine(w.faulty->NextFrameThen());
             w.witness->StartCoroutine(w.witness->NextFrameThen());
         }},
        {"a routine's wait condition",
         [](World& w) {
             Arm("a routine's wait condition");
             w.faulty->StartCoroutine(w.faulty->Until());
             w.witness->StartCoroutine(w.witness->Until());
         }},
    };
    // The echo level is global, so it is kept here and put back at the end.
    const LogType echo = Log::EchoLevel();
    Log::SetEchoLevel(LogType::Exception);
    for (const Case& c : cases) {
        const std::string point = c.point;
        // Some cases share a point, so the index, taken from the element's distance to the start
        // of the array, tells them apart.
        SCOPED_TRACE("case " + std::to_string(&c - cases) + ": " + point);
        // The engine is reset before the record is cleared, so calls made by the old probes on
        // their way out cannot count for this case.
        Engine::Reset();
        Probe::Raised.Clear();
        g_seen.clear();
        std::vector<std::string> logged;
        // Only its address matters: it is the key under which the subscription is removed.
        int token = 0;
        Log::messageReceived.Add(&token, [&](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Exception) logged.push_back(m);
        });
        g_armed = c.act ? "" : point;
        World w;
        std::size_t acted = 0;
        // The engine must catch the exception itself. Were one to escape, `acted` would stay 0.
        EXPECT_NO_THROW(acted = Play(c, w));
        // The subscriber refers to variables of this round of the loop, so it must be gone before
        // they are.
        Log::messageReceived.Remove(&token);

        const std::size_t fault = SeenFrom(0, "faulty." + point);
        ASSERT_LT(fault, g_seen.size()) << "the entry point was not called";
        // Searching from the fault on proves that the witness was called after the throw, not
        // merely in an earlier frame.
        EXPECT_LT(SeenFrom(fault, "witness." + point), g_seen.size()) << "the witness after it was skipped";
        EXPECT_LT(SeenFrom(fault, "bystander.LateUpdate"), g_seen.size()) << "the frame stopped";
        EXPECT_LT(SeenFrom(acted, "bystander.Update"), g_seen.size()) << "the next frames did not run";
        EXPECT_EQ(logged, std::vector<std::string>{"Exception in " + point + " of \"probe\": " + point + " broke"});
    }
    Engine::Reset();
    Probe::Raised.Clear();
    Log::SetEchoLevel(echo);
}

TEST(EngineFaults, ALogSubscriberThatThrowsIsReportedOnceAndTheOthersStillHear) {
    const LogType echo = Log::EchoLevel();
    Log::SetEchoLevel(LogType::Exception);
    int thrower = 0, listener = 0;
    std::vector<std::string> heard;
    Log::messageReceived.Add(&thrower, [](const std::string&, const std::string&, LogType) {
        throw std::runtime_error("listener broke");
    });
    Log::messageReceived.Add(&listener, [&](const std::string& m, const std::string&, LogType) { heard.push_back(m); });
    EXPECT_NO_THROW(Log::Warning("careful"));
    Log::messageReceived.Remove(&thrower);
    Log::messageReceived.Remove(&listener);
    Log::SetEchoLevel(echo);
    // The thrower is subscribed first, so its failure is reported before the listener gets the
    // warning itself. It throws on that report as well, and this second failure is not reported,
    // which keeps the log from calling itself without end.
    EXPECT_EQ(heard, (std::vector<std::string>{"Exception in an event subscriber: listener broke", "careful"}));
}

// A component that fails every frame and at every focus change, running before everything else.
struct Broken : Component {
    void Update() override { throw std::runtime_error("broken update"); }
    void OnApplicationFocus(bool) override { throw std::runtime_error("broken focus"); }
};

TEST(EngineFaults, AFailingComponentTakesNeitherTheIncomeNorTheSaveWithIt) {
    // Lower orders run first, so each frame has already met the failure when the income is worked
    // out.
    ExecutionOrder::Set<Broken>(-1000);
    {
        Harness h(Harness::WithoutScene());
        LoadLaterGame(h);
        h.frames(2);
        Scene::Main().CreateObject("broken").AddComponent<Broken>();
        const double money = Bank::instance->CurrentTotal();
        h.advance(3);
        EXPECT_GT(Bank::instance->CurrentTotal(), money);
        // A file left from before would satisfy the check, so it is removed and only a new save
        // can bring it back.
        std::filesystem::remove(SaveSystem::SaveFile());
        Application::NotifyFocus(false);
        EXPECT_TRUE(std::filesystem::exists(SaveSystem::SaveFile()));
        const auto logs = h.logs(LogType::Exception);
        EXPECT_NE(std::find(logs.begin(), logs.end(), "Exception in Update of \"broken\": broken update"), logs.end());
        EXPECT_NE(std::find(logs.begin(), logs.end(), "Exception in OnApplicationFocus of \"broken\": broken focus"),
                  logs.end());
    }
    // Execution orders outlive the harness, so the default is put back for later tests.
    ExecutionOrder::Set<Broken>(0);
}

}  // namespace
