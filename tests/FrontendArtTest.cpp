#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frontend/Art.h"
#include "scene/Sprites.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "sim/Harness.h"

namespace {

// A name the art does not know would show as a loud placeholder: every picture the game names, in the
// world, the interface, the buttons' looks and the cables, must be one the art paints.
TEST(FrontendArt, PaintsEveryPictureTheGameNames) {
    Harness game;
    game.advance(2);
    game.press("FirstStartButton");  // lights a house: its glow and money pop-up are made now
    game.advance(2);
    zt::Scene& scene = zt::Scene::Main();
    std::set<std::string> names;
    for (auto* s : scene.FindObjectsOfType<zt::SpriteRenderer>(true)) names.insert(s->sprite);
    for (auto* i : scene.FindObjectsOfType<zt::Image>(true)) names.insert(i->sprite);
    for (auto* b : scene.FindObjectsOfType<zt::Button>(true)) names.insert({b->pressedSprite, b->disabledSprite});
    for (auto* l : scene.FindObjectsOfType<zt::LineRenderer>(true)) names.insert(l->sharedMaterial()->texture);
    names.erase("");
    EXPECT_GT(names.size(), 10u);
    for (const std::string& name : names) EXPECT_NE(frontend::Art::Find(name), nullptr) << name;
}

// The status lamps say what they mean by their mark as well as by their colour, so a colour-blind
// player reads them too: lit, the tick, the exclamation mark and the cross darken different pixels.
TEST(FrontendArt, TheStatusLampsDifferByTheirMarkNotOnlyByColour) {
    constexpr int Side = 88;
    auto mark = [](const char* sprite) {
        const frontend::SpriteInfo* info = frontend::Art::Find(sprite);
        std::vector<bool> dark(Side * Side);
        if (!info || !info->paint) return dark;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side);
        cairo_t* cr = cairo_create(surface);
        info->paint(cr, Side, Side, frontend::Look::Normal);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const unsigned char* p = data + y * stride + x * 4;  // B, G, R, A
                const double luminance = (0.0722 * p[0] + 0.7152 * p[1] + 0.2126 * p[2]) / 255;
                dark[static_cast<std::size_t>(y * Side + x)] = p[3] > 200 && luminance < 0.3;
            }
        cairo_surface_destroy(surface);
        return dark;
    };
    const std::vector<std::vector<bool>> marks = {mark(Sprites::LampGreenOn), mark(Sprites::LampYellowOn),
                                                  mark(Sprites::LampRedOn)};
    auto count = [](const std::vector<bool>& m) { return std::count(m.begin(), m.end(), true); };
    for (const auto& m : marks) EXPECT_GT(count(m), Side * Side / 50) << "a mark of its own";
    for (std::size_t a = 0; a < marks.size(); ++a)
        for (std::size_t b = a + 1; b < marks.size(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < marks[a].size(); ++i) differ += marks[a][i] != marks[b][i];
            EXPECT_GT(differ, Side * Side / 40) << a << " and " << b;
        }
}

}  // namespace
#endif
