#ifdef ZENTORIA_EXE
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <utmp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/Preferences.h"
#include "platform/TextFile.h"
#include "tests/TempDataFolder.h"


namespace {

// Reads what the child writes to the terminal until `done` holds; `giveUpMs` only keeps a broken run
// from hanging the test.
bool ReadUntil(int terminal, std::string& seen, const std::function<bool()>& done, int giveUpMs) {
    for (int waited = 0; !done() && waited < giveUpMs;) {
        pollfd p{terminal, POLLIN, 0};
        if (::poll(&p, 1, 100) == 0) {
            waited += 100;
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return done();
}

// On a terminal a long run tells how far it has come, and Ctrl+C ends it with the table so far; the
// command then ends by the signal, as a shell expects of Ctrl+C.
TEST(SimulateCommand, OnATerminalALongRunShowsProgressAndCtrlCPrintsTheTableSoFar) {
    int terminal = -1, childSide = -1;
    ASSERT_EQ(::openpty(&terminal, &childSide, nullptr, nullptr, nullptr), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(terminal);
        ::login_tty(childSide);  // the terminal becomes the child's standard streams
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::execl(ZENTORIA_EXE, "zentoria", "simulate", "--seconds", "604800", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The test keeps the child's side open too, so that the end of the child never cuts off output
    // that is still on its way through the terminal.
    std::string seen;
    EXPECT_TRUE(ReadUntil(terminal, seen, [&] { return seen.find("%); Ctrl+C stops") != std::string::npos; }, 120000)) << seen;
    // Rewritten in place: back to the start of the line, which is cleared first.
    EXPECT_NE(seen.find("\r\033[Ksimulated "), std::string::npos) << seen;
    EXPECT_NE(seen.find(" of 168:00:00 game time ("), std::string::npos) << seen;
    ::kill(child, SIGINT);
    EXPECT_TRUE(ReadUntil(terminal, seen, [&] { return seen.find(" asked for") != std::string::npos; }, 120000)) << seen;
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(terminal);
    ::close(childSide);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_NE(seen.find("game time   milestone"), std::string::npos) << seen;
    EXPECT_NE(seen.find("longest wait between purchases"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Stopped after "), std::string::npos) << seen;
    EXPECT_NE(seen.find("of the 168:00:00 asked for"), std::string::npos) << seen;
}

// Ctrl+C in the middle of a script stops it there: the command says how far it came and ends by the
// signal, and what the script saved stays saved.
TEST(SimulateCommand, CtrlCStopsAScriptInTheStepItCameIn) {
    TempDataFolder folder;
    zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);  // a later game, which saves when it loses focus
    ASSERT_TRUE(SaveSystem::SaveOnShutDown(Data{}, 7200));
    const auto script = folder.path().parent_path() / (folder.path().filename().string() + ".script");
    zt::TextFile::Replace(script, "wait 1\nfocus lost\nwait 600000\n");
    const auto out = folder.path().parent_path() / (folder.path().filename().string() + ".out");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, STDOUT_FILENO);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::execl(ZENTORIA_EXE, "zentoria", "--data-dir", folder.path().c_str(), "simulate", "--script", script.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The save of "focus lost" keeps the one before it as the backup: the script has reached its long
    // wait. The limit only keeps a broken run from hanging the test.
    for (int waited = 0; !std::filesystem::exists(folder / "zt.save.bak") && waited < 120000; waited += 20) ::usleep(20000);
    ::kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    const std::string said = zt::TextFile::ReadAll(out).value_or("");
    // The signal lands in the save or in the long wait after it: either way the script did not end.
    EXPECT_NE(said.find("Stopped "), std::string::npos) << said;
    EXPECT_NE(said.find(" of 3 steps, "), std::string::npos) << said;
    EXPECT_TRUE(SaveSystem::TryLoadPlayer());
    std::filesystem::remove(script);
    std::filesystem::remove(out);
}

}  // namespace
#endif
