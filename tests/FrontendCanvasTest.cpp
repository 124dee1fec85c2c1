/*
 * Builds a small HUD at three screen sizes, draws it through SceneDrawer into a RecordingRenderer
 * and compares the recorded rectangles with ones worked out from the screen's shorter side. A
 * second test starts the whole game through Harness and measures its buttons in dp. The scene and
 * the screen size are reached through static calls, so the fixture resets the engine after each
 * size.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include "frontend/SceneDrawer.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "sim/Harness.h"
#include "tests/RecordingRenderer.h"

namespace {

struct ScreenSize {
    int w, h;
};

class FrontendCanvas : public ::testing::TestWithParam<ScreenSize> {
protected:
    void TearDown() override { zt::Engine::Reset(); }
};

// The HUD's shapes on the 1080 x 1920 reference: a strip along the top, a button in the bottom right
// corner, and a label in the strip.
TEST_P(FrontendCanvas, AnchorsHoldTheHudToTheEdgesAndTheShortSideSetsTheScale) {
    const auto [w, h] = GetParam();
    zt::Engine::Reset();
    zt::Screen::Set(w, h);
    zt::Scene& s = zt::Scene::Main();
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<zt::RectTransform>();
    canvas.AddComponent<zt::Canvas>().referenceResolution = {1080, 1920};
    auto& strip = s.CreateObject("Strip", &canvas);
    auto& srt = strip.AddComponent<zt::RectTransform>();
    srt.anchorMin = {0, 1};
    srt.anchorMax = {1, 1};
    srt.pivot = {0.5f, 1};
    // The anchors already span the parent's width, so a width delta of 0 means full width; the
    // pivot at the top makes the 200 units hang down from the upper edge.
    srt.sizeDelta = {0, 200};
    strip.AddComponent<zt::Image>().sprite = "panel";
    auto& label = s.CreateObject("Money", &strip);
    label.AddComponent<zt::RectTransform>().Stretch();
    auto& text = label.AddComponent<zt::Text>();
    text.text = "1.5K";
    text.fontSize = 80;
    auto& corner = s.CreateObject("Upgrade", &canvas);
    // Anchor and pivot share the bottom right corner, so the offset is the gap to both edges: at
    // 540 x 960 the button ends at x 520 and y 940.
    corner.AddComponent<zt::RectTransform>().Anchor({1, 0}, {-40, 40}, {200, 200}, {1, 0});
    corner.AddComponent<zt::Image>().sprite = "button";

    RecordingRenderer r(w, h);
    frontend::SceneDrawer().Draw(r);

    // 540 x 960 gives 0.5, and both 1080 x 1920 and 1920 x 1080 give 1, so turning the screen
    // leaves sizes alone.
    const float scale = std::min(w, h) / 1080.f;
    // Stops here on a wrong count, as the next line indexes both; the strip is expected first, the
    // corner button second.
    ASSERT_EQ(r.sprites.size(), 2u);
    const zt::Rect top = r.sprites[0].dst, button = r.sprites[1].dst;
    EXPECT_NEAR(top.x, 0, 0.5f);
    EXPECT_NEAR(top.y, 0, 0.5f);
    EXPECT_NEAR(top.w, w, 0.5f);
    EXPECT_NEAR(top.h, 200 * scale, 0.5f);
    EXPECT_NEAR(button.x + button.w, w - 40 * scale, 0.5f);
    EXPECT_NEAR(button.y + button.h, h - 40 * scale, 0.5f);
    EXPECT_NEAR(button.w, 200 * scale, 0.5f);
    EXPECT_FLOAT_EQ(r.sprites[1].unit, scale);
    ASSERT_EQ(r.labels.size(), 1u);
    EXPECT_NEAR(r.labels[0].size, 80 * scale, 0.01f);
    EXPECT_EQ(r.labels[0].box, top);
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontendCanvas, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

// Every button of the game, shown or not, is big enough for a finger on the smallest supported screen.
TEST(FrontendTouchTargets, EveryButtonIsAtLeast48Dp) {
    Harness::Options options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    Harness game(options);
    game.advance(1);
    // One dp is a pixel at 160 dpi; at 320 dpi a button would need 96 pixels.
    const float pixelsPerDp = zt::Screen::dpi() / 160.f;
    int checked = 0;
    for (auto* b : zt::Scene::Main().FindObjectsOfType<zt::Button>(true)) {
        auto* rt = b->gameObject().GetComponent<zt::RectTransform>();
        if (!rt) continue;
        const zt::Rect r = rt->ScreenRect();
        EXPECT_GE(r.w / pixelsPerDp, 48) << b->gameObject().name;
        EXPECT_GE(r.h / pixelsPerDp, 48) << b->gameObject().name;
        ++checked;
    }
    // Without this the test would pass even if the search found no button to measure.
    EXPECT_GT(checked, 0);
}

}  // namespace
#endif
