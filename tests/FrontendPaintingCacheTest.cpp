#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "frontend/Offscreen.h"
#include "frontend/Renderer.h"
#include "frontend/SdlRenderer.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "tests/TempDataFolder.h"

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first frame paints every picture in view at the size it is shown at, as the frames after it
// do: the next frame of the same scene paints nothing more and looks exactly the same. (A first frame
// of stretched stand-ins would be painted over again at once, costing the start twice the work and
// the memory of both.)
TEST(FrontendPaintingCache, TheFirstFrameLooksAsTheFramesAfterItAndIsNotPaintedAgain) {
    TempDataFolder dir;
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        frontend::Offscreen screen(w, h);
        Harness::Options options;
        options.screenWidth = w;
        options.screenHeight = h;
        Harness game(options);
        game.advance(3);
        screen.Draw();
        const std::size_t painted = screen.renderer().paintingBytes();
        EXPECT_GT(painted, 0u) << size;
        ASSERT_TRUE(screen.SavePng(dir.path() / "first.png")) << size;
        screen.Draw();
        EXPECT_EQ(screen.renderer().paintingBytes(), painted) << size;
        ASSERT_TRUE(screen.SavePng(dir.path() / "second.png")) << size;
        EXPECT_TRUE(Bytes(dir.path() / "first.png") == Bytes(dir.path() / "second.png")) << size << ": the second frame differs";
    }
}

// Large pictures drawn at their size (the hills, the road, the buildings) are kept in runs of one
// colour: the late game, with pictures tinted, moving, half off the screen, on fire and under a
// running boost, draws every frame exactly as from the plain pixels, in far less memory.
TEST(FrontendPaintingCache, PicturesKeptInRunsDrawTheSameFramesInLessMemory) {
    TempDataFolder dir;
    Harness::Options options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    Harness game(options);
    frontend::Offscreen packed(540, 960), plain(540, 960);
    plain.renderer().packRuns = false;
    const char* steps[] = {"wait 3\npress FirstStartButton\nskip-tutorials\nwait 1\nmoney 1e15\n",
                           "press UpgradeBtn\npress ProductionTabButton\nrepeat 40 press PowerPlantUpgradeBtn\npress DistributionTabButton\n"
                           "press Region02UnlockBTN\npress ProductionTabButton\npress TrainUpgradeBtn\npress ConsumptionTabButton\n"
                           "press CarStation01UpgradeBtn\npress CloseUpgradePanel\nwait 1\n",
                           "fire 1\nrepeat 30 press PowerHandleButton\n", "press CameraZoomBTN\n", "press CameraZoomBTN\n"};
    std::size_t packedMost = 0, plainMost = 0;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        std::istringstream script(step);
        std::ostringstream notes;
        ScriptRunner::Run(game, ScriptRunner::Parse(script), notes);
        for (int frame = 0; frame < 45; ++frame) {
            game.frames(1);
            packed.Draw();
            plain.Draw();
            ASSERT_TRUE(packed.Pixels() == plain.Pixels()) << "frame " << frame << " differs";
            packedMost = std::max(packedMost, packed.renderer().paintingBytes());
            plainMost = std::max(plainMost, plain.renderer().paintingBytes());
        }
    }
    EXPECT_LT(packedMost, plainMost * 3 / 4);
}

// A counting amount makes a new line picture every frame; the old ones go (after two seconds unseen,
// or sooner past the cache's budget), so ten seconds of counting hold no more than a couple of
// seconds' worth, and the line on screen stays.
TEST(FrontendPaintingCache, ACountingTextLeavesFewOldLinesBehind) {
    frontend::Offscreen screen(1080, 1920);
    frontend::SdlRenderer& renderer = screen.renderer();
    frontend::TextCmd amount;
    amount.box = {40, 40, 1000, 160};
    amount.size = 120;
    amount.bold = true;
    amount.color = {1, 1, 1, 1};
    std::size_t oneLine = 0, most = 0;
    constexpr int Frames = 600, UnusedFrames = 120;
    for (int frame = 0; frame < Frames; ++frame) {
        renderer.Begin({0, 0, 0, 1});
        amount.text = std::to_string(1000000 + frame * 37);
        renderer.Label(amount);
        renderer.End();
        if (frame == 0) oneLine = renderer.textBytes();
        most = std::max(most, renderer.textBytes());
    }
    ASSERT_GT(oneLine, 0u);
    EXPECT_LE(most, oneLine * (UnusedFrames + 2));
    EXPECT_GE(renderer.textBytes(), oneLine / 2);
}

}  // namespace
#endif
