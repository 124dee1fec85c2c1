#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include "frontend/FrameLoop.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "tests/RecordingRenderer.h"

namespace {

// A window whose visibility and clock the test sets: each wait moves the clock to the deadline.
struct FakeHost : frontend::FrameHost {
    RecordingRenderer drawing{540, 960};
    bool visible = true;
    bool open = true;
    double clock = 100;
    int presents = 0;
    bool Poll() override { return open; }
    bool Visible() const override { return visible; }
    frontend::Renderer& renderer() override { return drawing; }
    void Present() override { ++presents; }
    double Now() const override { return clock; }
    void WaitUntil(double t) override { clock = std::max(clock, t); }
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

}  // namespace
#endif
