#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "frontend/FirstStep.h"
#include "frontend/FrameLoop.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "scene/Scenes.h"
#include "tests/RecordingRenderer.h"
#include "tests/TempDataFolder.h"
#include "ui/Settings.h"

namespace {

// A window whose visibility, focus, input and clock the test sets: each wait moves the clock to the
// deadline; with vsync, each present moves it on to the display's next refresh.
struct FakeHost : frontend::FrameHost {
    RecordingRenderer drawing{540, 960};
    bool visible = true;
    bool open = true;
    bool focused = true;
    double clock = 100;
    double lastInput = 100;
    double refresh = 0;
    int presents = 0;
    bool Poll() override {
        drawing.sprites.clear();
        drawing.labels.clear();
        return open;
    }
    bool Visible() const override { return visible; }
    frontend::Renderer& renderer() override { return drawing; }
    void Present() override {
        ++presents;
        if (refresh > 0) clock = (std::floor(clock / refresh + 1e-6) + 1) * refresh;
    }
    double Now() const override { return clock; }
    void WaitUntil(double t) override { clock = std::max(clock, t); }
    bool Focused() const override { return focused; }
    double LastInput() const override { return lastInput; }
    double VsyncInterval() const override { return refresh; }
    // Turns of the loop until the clock has moved on `seconds`; the frames presented meanwhile.
    int PresentsOver(frontend::FrameLoop& loop, double seconds) {
        const int before = presents;
        for (const double end = clock + seconds - 1e-9; clock < end;) loop.Turn();
        return presents - before;
    }
};

struct Notices : zt::Component {
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

class FrontendFrameLoop : public ::testing::Test {
protected:
    void SetUp() override { zt::Engine::Reset(); }
    void TearDown() override { zt::Engine::Reset(); }
};

TEST_F(FrontendFrameLoop, NothingIsDrawnWhileHiddenButTheGameKeepsRunning) {
    FakeHost host;
    frontend::FrameLoop loop(host, {60, 0});
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(loop.Turn());
    EXPECT_EQ(host.drawing.frames, 30);
    EXPECT_EQ(host.presents, 30);

    host.visible = false;
    const double before = zt::Time::time();
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(loop.Turn());
    EXPECT_EQ(host.drawing.frames, 30);
    EXPECT_EQ(host.presents, 30);
    // Each turn plays the time since the one before: the last visible frame, then 49 slow turns.
    EXPECT_NEAR(zt::Time::time() - before, 1.0 / 60 + 49 * frontend::FrameLoop::HiddenInterval, 1e-3);

    host.visible = true;
    ASSERT_TRUE(loop.Turn());
    EXPECT_EQ(host.drawing.frames, 31);
}

TEST_F(FrontendFrameLoop, PacesFramesAtTheChosenRateAndMakesUpForAStall) {
    FakeHost host;
    frontend::FrameLoop loop(host, {30, 0});
    const double start = host.clock;
    for (int i = 0; i < 30; ++i) loop.Turn();
    EXPECT_NEAR(host.clock - start, 1.0, 1e-6);
    const double before = zt::Time::time();
    host.clock += 2.5;  // the machine stalled
    loop.Turn();
    EXPECT_NEAR(zt::Time::time() - before, 2.5 + 1.0 / 30, 1e-3);
}

TEST_F(FrontendFrameLoop, WithoutAFixedRateTheLoopFollowsTheFrameRateSettingAtOnce) {
    TempDataFolder folder;
    FakeHost host;
    frontend::FrameLoop loop(host, {});
    EXPECT_EQ(host.PresentsOver(loop, 1.0), 60);
    Settings::SetFrameRate(30);
    loop.Turn();
    EXPECT_EQ(host.PresentsOver(loop, 1.0), 30);
}

TEST_F(FrontendFrameLoop, StopsAfterTheAskedFramesAndTellsTheGameItIsLeaving) {
    FakeHost host;
    auto& notices = zt::Scene::Main().CreateObject("Listener").AddComponent<Notices>();
    frontend::FrameLoop loop(host, {60, 3});
    loop.Run();
    EXPECT_EQ(host.drawing.frames, 3);
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"blur", "quit"}));
}

TEST_F(FrontendFrameLoop, EndsWhenTheWindowClosesOrTheGameQuits) {
    FakeHost host;
    frontend::FrameLoop loop(host, {60, 0});
    EXPECT_TRUE(loop.Turn());
    zt::Application::Quit();
    EXPECT_FALSE(loop.Turn());
    zt::Application::Reset();
    host.open = false;
    EXPECT_FALSE(loop.Turn());
}

struct PaceCase {
    const char* name;
    int chosen;         // the player's rate
    bool focused;
    double idle;        // seconds since the last input at the start
    double refresh;     // the display's refresh interval with vsync; 0 without
    int perSecond;      // frames drawn in a second
};

// The rate follows the player: the chosen one in play, at most 30 after half a minute without a
// touch, 10 behind another window; with vsync the presents keep the pace, each frame shown for the
// whole number of the display's refreshes nearest to the rate.
TEST_F(FrontendFrameLoop, DrawsLessWhenLeftAloneOrBehindAnotherWindow) {
    const PaceCase cases[] = {
        {"playing", 60, true, 0, 0, 60},
        {"playing at 30", 30, true, 0, 0, 30},
        {"just before idle", 60, true, 28.5, 0, 60},
        {"idle", 60, true, 30, 0, 30},
        {"idle at a chosen 30", 30, true, 45, 0, 30},
        {"behind another window", 60, false, 0, 0, 10},
        {"behind another window and idle", 30, false, 100, 0, 10},
        {"vsync, playing", 60, true, 0, 1.0 / 60, 60},
        {"vsync, idle", 60, true, 30, 1.0 / 60, 30},
        {"vsync, behind another window", 60, false, 0, 1.0 / 60, 10},
        {"vsync at 144 Hz, playing: every second refresh", 60, true, 0, 1.0 / 144, 72},
        {"vsync at 144 Hz, idle: every fifth refresh", 60, true, 30, 1.0 / 144, 29},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        zt::Engine::Reset();
        FakeHost host;
        host.focused = c.focused;
        host.refresh = c.refresh;
        host.lastInput = host.clock - c.idle;
        frontend::FrameLoop loop(host, {c.chosen, 0});
        const double before = zt::Time::time(), start = host.clock;
        host.PresentsOver(loop, 1);
        // One second later the state is the same (short of idleness that only starts meanwhile).
        if (c.idle < frontend::FrameLoop::IdleAfter) host.lastInput = host.clock - c.idle;
        EXPECT_NEAR(host.PresentsOver(loop, 1), c.perSecond, 1);
        // The game's time is the clock's, whatever the rate (up to the turn in progress).
        EXPECT_NEAR(zt::Time::time() - before, host.clock - start, 0.11);
    }
}

TEST_F(FrontendFrameLoop, AnyInputBringsTheFullRateBackAtOnce) {
    FakeHost host;
    frontend::FrameLoop loop(host, {60, 0});
    const double before = zt::Time::time(), start = host.clock;
    EXPECT_NEAR(host.PresentsOver(loop, 30), 30 * 60, 1);
    EXPECT_NEAR(host.PresentsOver(loop, 10), 10 * 30, 1);  // left alone
    host.lastInput = host.clock;                            // a touch
    double t = host.clock;
    loop.Turn();
    EXPECT_NEAR(host.clock - t, 1.0 / 60, 1e-9);
    host.focused = false;  // another window in front
    t = host.clock;
    loop.Turn();
    EXPECT_NEAR(host.clock - t, 1.0 / 10, 1e-9);
    host.focused = true;
    host.lastInput = host.clock;
    t = host.clock;
    loop.Turn();
    EXPECT_NEAR(host.clock - t, 1.0 / 60, 1e-9);
    EXPECT_NEAR(zt::Time::time() - before, host.clock - start, 0.11);
}

// What a frame drew, to compare one frame with another.
struct Drawn {
    std::vector<frontend::SpriteCmd> sprites;
    std::vector<std::pair<std::string, zt::Rect>> labels;
    double time = 0;
    std::int64_t frame = 0;
    bool operator==(const Drawn&) const = default;
};

// The first frames of a first game in a fresh folder at 540x960, the first step taken by the loop or,
// with `ahead`, on the helper thread before the loop begins, as the window's start takes it: while the
// screen still has the size it had before the window opened (`screenDuringStep`).
std::vector<Drawn> FirstFrames(bool ahead, int fps, std::pair<int, int> screenDuringStep = {540, 960}) {
    zt::Engine::Reset();
    TempDataFolder folder;
    zt::Random::Seed(7);
    RegisterScenes();
    zt::SceneManager::LoadSceneNow(0);
    float stepped = 0;
    zt::Screen::Set(screenDuringStep.first, screenDuringStep.second);
    if (ahead) stepped = frontend::FirstStep(frontend::FrameLoop::FirstStepSeconds(fps)).Taken();
    zt::Screen::Set(540, 960);
    FakeHost host;
    frontend::FrameLoop loop(host, {fps, 0, stepped});
    std::vector<Drawn> frames;
    for (int i = 0; i < 4; ++i) {
        loop.Turn();
        Drawn d{host.drawing.sprites, {}, zt::Time::time(), zt::Time::frameCount()};
        for (const frontend::TextCmd& t : host.drawing.labels) d.labels.emplace_back(t.text, t.box);
        frames.push_back(std::move(d));
    }
    zt::Engine::Reset();
    return frames;
}

// The window's start takes the game's first step (the scene built and woken) while the window opens;
// the loop then draws its first frame without stepping again, and every frame is the one a loop
// taking all its steps draws, at the same game time. The step never looks at the screen, whose size
// the window sets meanwhile: taken while it had another size, it makes the same frames.
TEST_F(FrontendFrameLoop, AFirstStepTakenBeforeTheLoopDrawsTheSameFrames) {
    const std::pair<int, int> sizes[] = {{540, 960}, {1280, 720}};
    for (int fps : {60, 30})
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::to_string(fps) + " frames a second, the screen " + std::to_string(size.first) + "x" + std::to_string(size.second) + " during the step");
            const std::vector<Drawn> itself = FirstFrames(false, fps), ahead = FirstFrames(true, fps, size);
            ASSERT_EQ(itself.size(), ahead.size());
            ASSERT_FALSE(itself[0].sprites.empty());
            EXPECT_NEAR(itself[0].time, 1.0 / fps, 1e-6);
            for (std::size_t i = 0; i < itself.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_TRUE(itself[i] == ahead[i]);
                EXPECT_EQ(ahead[i].frame, static_cast<std::int64_t>(i) + 1);
            }
        }
}

}  // namespace
#endif
