#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/Offscreen.h"
#include "frontend/SceneDrawer.h"
#include "frontend/SdlRenderer.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"

namespace {

struct Case {
    const char* name;
    int width, height;
    std::string script;  // a script file played before the pictures are first drawn, or none
};

// A world drawn for the first time has its pictures painted ahead, several at once: the frames come out
// the same to the pixel as with every picture painted as it is drawn, and no painting is made that the
// frame does not use.
TEST(FrontendPaintAhead, DrawsTheSameFramesAsPaintingEachPictureAsItIsDrawn) {
    const std::vector<Case> cases{
        {"first start, tall", 540, 960, ""},
        {"first start, wide", 1280, 720, ""},
        // every region bought and upgraded, a region on fire and the boost running
        {"late game", 1080, 1920, ZENTORIA_SOURCE_DIR "/bench/window/late_game.script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness::Options options;
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        Harness game(options);
        std::ostringstream notes;
        if (!c.script.empty()) ScriptRunner::Run(game, ScriptRunner::ParseFile(c.script), notes);
        frontend::Offscreen ahead{c.width, c.height}, oneByOne{c.width, c.height};
        oneByOne.drawer().paintAhead = false;
        for (int frame = 0; frame < 3; ++frame) {
            game.frames(1);
            ahead.Draw();
            oneByOne.Draw();
            const std::vector<std::uint32_t> a = ahead.Pixels(), b = oneByOne.Pixels();
            int differ = 0;
            for (std::size_t p = 0; p < a.size(); ++p) differ += a[p] != b[p];
            EXPECT_EQ(differ, 0) << "frame " << frame;
            EXPECT_EQ(ahead.renderer().paintingBytes(), oneByOne.renderer().paintingBytes()) << "frame " << frame;
        }
        EXPECT_GT(ahead.renderer().paintedAhead(), 8u) << "the first frame's pictures were painted ahead";
        EXPECT_EQ(oneByOne.renderer().paintedAhead(), 0u);
    }
}

}  // namespace
#endif
