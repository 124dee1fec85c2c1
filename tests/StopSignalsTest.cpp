#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "frontend/FrameLoop.h"
#include "platform/StopSignals.h"
#include "tests/RecordingRenderer.h"
#include "tests/TempDataFolder.h"
#include "tests/UiGame.h"

namespace {

constexpr int EndedWithoutSignal = 3;

// A window on the real clock that never closes; a child whose loop missed the signal gives up after a
// while, without saving, so that the test fails instead of hanging.
struct RunningHost : frontend::FrameHost {
    RecordingRenderer drawing{540, 960};
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool Poll() override {
        drawing.sprites.clear();
        drawing.labels.clear();
        if (Now() > 20) ::_exit(EndedWithoutSignal);
        return true;
    }
    bool Visible() const override { return true; }
    frontend::Renderer& renderer() override { return drawing; }
    void Present() override {}
    double Now() const override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    void WaitUntil(double t) override { std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, t - Now()))); }
};

// In a child process: a returning player's game in the window's frame loop, its save file removed,
// the stop signals watched; one byte on `ready` once it is running.
[[noreturn]] void PlayUntilStopped(const std::filesystem::path& folder, int ready) {
    zt::StopSignals::Watch();
    Harness::Options options = Harness::WithoutScene();
    options.dataDir = folder;
    Harness game(options);
    LoadLaterGame(game);
    std::filesystem::remove(folder / "zt.save");
    RunningHost host;
    frontend::FrameLoop loop(host, {60, 0});
    for (int i = 0; i < 3; ++i) loop.Turn();
    if (::write(ready, "r", 1) != 1) ::_exit(EndedWithoutSignal);
    loop.Run();
    zt::StopSignals::EndByReceived();
    ::_exit(EndedWithoutSignal);
}

TEST(StopSignals, EachStopSignalSavesTheGameThenEndsItBySameSignal) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        TempDataFolder folder;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            PlayUntilStopped(folder.path(), ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool running = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (running) ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(running) << "the child game did not start";
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_TRUE(std::filesystem::exists(folder / "zt.save"));
    }
}

}  // namespace
#endif
