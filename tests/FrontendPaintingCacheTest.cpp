#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/Offscreen.h"
#include "frontend/Renderer.h"
#include "frontend/SdlRenderer.h"
#include "sim/Harness.h"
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
