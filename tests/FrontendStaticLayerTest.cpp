#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "economy/Distribution.h"
#include "frontend/Offscreen.h"
#include "frontend/SceneDrawer.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "sim/DebugActions.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "tests/RecordingRenderer.h"

namespace {

constexpr int W = 540, H = 960;
constexpr int Still = frontend::SceneDrawer::StillFrames;

Harness::Options Screen() {
    Harness::Options o;
    o.screenWidth = W;
    o.screenHeight = H;
    return o;
}

// Plays script lines; what the runner noted about them (a button that could not be pressed).
std::string Play(Harness& game, const char* text) {
    std::istringstream script(text);
    std::ostringstream notes;
    ScriptRunner::Run(game, ScriptRunner::Parse(script), notes);
    return notes.str();
}

// The same game drawn into two pictures every frame: one over the kept layer, one drawn whole.
class FrontendStaticLayer : public ::testing::Test {
protected:
    void SetUp() override { whole.drawer().staticLayer = false; }

    // Plays and draws `frames` frames; false (with the first frame and how many pixels differ) as soon
    // as the two pictures differ.
    ::testing::AssertionResult Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.frames(1);
            layered.Draw();
            whole.Draw();
            const std::vector<std::uint32_t> a = layered.Pixels(), b = whole.Pixels();
            int differ = 0;
            for (std::size_t p = 0; p < a.size(); ++p) differ += a[p] != b[p];
            if (differ > 0) return ::testing::AssertionFailure() << "frame " << i << ": " << differ << " pixels differ";
        }
        return ::testing::AssertionSuccess();
    }
    int Drawn() { return layered.drawer().layerDrawn(); }

    frontend::Offscreen layered{W, H}, whole{W, H};
    Harness game{Screen()};
};

TEST_F(FrontendStaticLayer, IsDrawnAgainForEachChangeAndMatchesTheWholeFrame) {
    Play(game, "wait 3\npress FirstStartButton\nskip-tutorials\nwait 2\nmoney 1e15\n");
    ASSERT_TRUE(Frames(2 * Still));
    ASSERT_GE(Drawn(), 1) << "the world that stays put goes into the layer";
    const int settled = Drawn();
    ASSERT_TRUE(Frames(Still));
    EXPECT_EQ(Drawn(), settled) << "nothing changed, so the layer is not drawn again";

    Distribution* region1 = nullptr;
    for (Distribution* d : zt::Scene::Main().FindObjectsOfType<Distribution>(true))
        if (!region1 && d->OnCounts < d->HouseCounts) region1 = d;
    ASSERT_NE(region1, nullptr);
    zt::SpriteRenderer* kept = nullptr;  // a picture in the layer, to change its look
    for (zt::SpriteRenderer* s : zt::Scene::Main().FindObjectsOfType<zt::SpriteRenderer>())
        if (!kept && layered.drawer().Kept(s)) kept = s;
    ASSERT_NE(kept, nullptr);

    // Each change, with the picture it changes when that is one picture: a picture drawn over the
    // layer (a house lies over the humming cables that reach it) needs no new layer.
    struct Change {
        const char* what;
        std::function<const void*()> make;
    } changes[] = {
        {"a house lights",
         [&]() -> const void* {
             const void* house = region1->HouseRenderes[static_cast<std::size_t>(region1->OnCounts)];
             region1->LightUpNewHouse();
             return house;
         }},
        {"a look changes",
         [&]() -> const void* {
             kept->color = {0.7f, 0.8f, 1, 1};
             return kept;
         }},
        {"a fire starts",
         [&]() -> const void* {
             EXPECT_TRUE(DebugActions::SetFire(1));
             return nullptr;
         }},
        {"the fire is repaired",
         [&]() -> const void* {
             EXPECT_EQ(Play(game, "press UpgradeBtn\npress DistributionTabButton\npress Region01CablesPLUSrepair\npress UpgradeBtn\n"), "");
             return nullptr;
         }},
        {"the view zooms out", [&]() -> const void* { return game.press("CameraZoomBTN"), nullptr; }},
        {"the view zooms back in", [&]() -> const void* { return game.press("CameraZoomBTN"), nullptr; }},
        {"a region is bought",
         [&]() -> const void* {
             const std::string notes = Play(game, "press UpgradeBtn\npress ProductionTabButton\nrepeat 40 press PowerPlantUpgradeBtn\n"
                                                  "press DistributionTabButton\npress Region02UnlockBTN\npress UpgradeBtn\n");
             EXPECT_EQ(notes.find("Region02UnlockBTN"), std::string::npos) << notes;
             return nullptr;
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Frames(2 * Still));
        const int before = Drawn();
        const void* changed = c.make();
        const bool wasKept = !changed || layered.drawer().Kept(changed);
        EXPECT_TRUE(Frames(2 * Still));
        if (wasKept) {
            EXPECT_GT(Drawn(), before);
        }
    }
}

// A renderer that keeps a layer of the size it had when the layer was kept, as the window's does.
class LayerRenderer : public RecordingRenderer {
public:
    using RecordingRenderer::RecordingRenderer;
    void Resize(int w, int h) { *this = LayerRenderer(w, h); }
    bool CanKeepLayer() const override { return true; }
    void KeepLayer() override { _kept = {width(), height()}; }
    bool BeginFromLayer() override { return _kept == std::pair{width(), height()}; }

private:
    std::pair<int, int> _kept{0, 0};
};

TEST(FrontendStaticLayerSize, IsDrawnAgainWhenTheWindowChangesSize) {
    Harness game(Screen());
    Play(game, "wait 3\npress FirstStartButton\nskip-tutorials\nwait 2\n");
    frontend::SceneDrawer drawer;
    LayerRenderer r(W, H);
    auto frames = [&](int n, int w, int h) {
        for (int i = 0; i < n; ++i) {
            zt::Screen::Set(w, h);
            game.frames(1);
            zt::Screen::Set(w, h);
            drawer.Draw(r);
        }
    };
    frames(2 * Still, W, H);
    const int settled = drawer.layerDrawn();
    ASSERT_GE(settled, 1);
    r.Resize(720, 1280);
    frames(1, 720, 1280);
    frames(2 * Still, 720, 1280);
    EXPECT_GT(drawer.layerDrawn(), settled);
    // and settles at the new size.
    const int resized = drawer.layerDrawn();
    frames(Still, 720, 1280);
    EXPECT_EQ(drawer.layerDrawn(), resized);
}

}  // namespace
#endif
