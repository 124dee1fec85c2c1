#ifdef ZENTORIA_EXE
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>


namespace {

// Reads what the child writes to the terminal until `done` holds or the child's side is closed;
// `giveUpMs` only keeps a broken run from hanging the test.
bool ReadUntil(int terminal, std::string& seen, const std::function<bool()>& done, int giveUpMs) {
    for (int waited = 0; !done() && waited < giveUpMs;) {
        pollfd p{terminal, POLLIN, 0};
        if (::poll(&p, 1, 100) == 0) {
            waited += 100;
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n <= 0) break;  // the child's side closed
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return done();
}

// On a terminal a long run tells how far it has come, and Ctrl+C ends it with the table so far; the
// command then ends by the signal, as a shell expects of Ctrl+C.
TEST(SimulateCommand, OnATerminalALongRunShowsProgressAndCtrlCPrintsTheTableSoFar) {
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::execl(ZENTORIA_EXE, "zentoria", "simulate", "--seconds", "1e9", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string seen;
    const bool progress = ReadUntil(terminal, seen, [&] { return seen.find("%); Ctrl+C stops") != std::string::npos; }, 120000);
    EXPECT_TRUE(progress) << seen;
    // Rewritten in place: back to the start of the line, which is cleared first.
    EXPECT_NE(seen.find("\r\033[Ksimulated 0:"), std::string::npos) << seen;
    ::kill(child, SIGINT);
    ReadUntil(terminal, seen, [] { return false; }, 120000);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(terminal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_NE(seen.find("game time   milestone"), std::string::npos) << seen;
    EXPECT_NE(seen.find("longest wait between purchases"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Stopped after "), std::string::npos) << seen;
    EXPECT_NE(seen.find("of the 277777:46:40 asked for"), std::string::npos) << seen;
}

}  // namespace
#endif
