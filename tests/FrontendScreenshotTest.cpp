/*
 * Runs the game's executable as a separate process with its screenshot command, and judges it by
 * its exit code and the file it leaves. A usable size must give 0 and a picture that Inspect can
 * read, an unusable one 2 and no file.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/Offscreen.h"
#include "tests/TempDataFolder.h"

namespace {

// The arguments reach the shell as they are, so callers quote their paths themselves. A run that
// did not exit normally gives -1, which matches neither code the tests expect.
int RunGame(const std::string& args) {
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen \"") + ZENTORIA_EXE + "\" " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FrontendScreenshot, WritesAPictureOfTheAskedSizeThatShowsTheGame) {
    TempDataFolder dir;
    // Past the first game's tutorials, the camera shows the plant and the first region.
    const auto script = dir.path() / "past-the-tutorials.script";
    // The unnamed stream closes at the end of this statement, so the script is written out before
    // the game is started to read it.
    std::ofstream(script) << "wait 2\nskip-tutorials\nwait 2\n";
    struct Case {
        const char* size;
        int w, h;
    } cases[] = {{"540x960", 540, 960}, {"960x540", 960, 540}};
    for (const Case& c : cases) {
        const auto file = dir.path() / (std::string(c.size) + ".png");
        ASSERT_EQ(RunGame("screenshot --script \"" + script.string() + "\" --size " + c.size + " --out \"" + file.string() + "\""), 0) << c.size;
        auto summary = frontend::Offscreen::Inspect(file);
        ASSERT_TRUE(summary) << c.size;
        EXPECT_EQ(summary->width, c.w);
        EXPECT_EQ(summary->height, c.h);
        // A blank or single-colour picture has a handful of colours at most; the game's art has many.
        EXPECT_GT(summary->distinctColours, 200) << c.size;
    }
}

TEST(FrontendScreenshot, RefusesASizeItCannotUse) {
    TempDataFolder dir;
    const auto file = dir.path() / "x.png";
    for (const char* size : {"0x100", "100", "x100", "100x", "100x100x3", "99999x10"}) {
        EXPECT_EQ(RunGame(std::string("screenshot --size ") + size + " --out \"" + file.string() + "\""), 2) << size;
        EXPECT_FALSE(std::filesystem::exists(file)) << size;
    }
}

}  // namespace
#endif
