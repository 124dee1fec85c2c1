#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/SceneDrawer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "tests/RecordingRenderer.h"

namespace {

// A 100 x 200 pixel screen over a camera at the origin that shows 5 x 10 world units: 20 pixels a unit.
class FrontendWorld : public ::testing::Test {
protected:
    void SetUp() override {
        zt::Engine::Reset();
        zt::Screen::Set(100, 200);
        auto& cam = scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().localPosition = {0, 0, -10};
        cam.AddComponent<zt::Camera>().orthographicSize = 5;
    }
    void TearDown() override { zt::Engine::Reset(); }
    // Each object shows a different picture, so the drawing order can be read off the names.
    zt::SpriteRenderer& Sprite(const char* picture, zt::Vec3 at, int order = 0) {
        auto& g = scene.CreateObject(picture);
        g.transform().localPosition = at;
        auto& s = g.AddComponent<zt::SpriteRenderer>();
        s.sprite = picture;
        s.sortingOrder = order;
        return s;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (auto& c : r.sprites) out.push_back(c.name);
        return out;
    }
    zt::Scene& scene = zt::Scene::Main();
    RecordingRenderer r{100, 200};
    frontend::SceneDrawer drawer;
};

void ExpectRect(zt::Rect got, zt::Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

TEST_F(FrontendWorld, SpritesLandWhereTheCameraSeesThemBackToFront) {
    Sprite("house_A", {1, 2, 0}).transform().localEulerAngles = {0, 0, 30};
    Sprite("house_B", {0, 0, 5});
    Sprite("house_C", {0, 0, 1});
    Sprite("house_D", {0, 0, 9}, 2);
    Sprite("house_E", {0, 0, 0}).gameObject().SetActive(false);
    drawer.Draw(r);
    // Within one sorting order the farther (larger z) comes first; a higher order comes after all.
    EXPECT_EQ(Order(), (std::vector<std::string>{"house_B", "house_C", "house_A", "house_D"}));
    ExpectRect(r.sprites[2].dst, {60, 50, 20, 20});  // (1, 2): right of and above the middle
    EXPECT_FLOAT_EQ(r.sprites[2].angle, -30);        // counter-clockwise in the world is clockwise on screen
    ExpectRect(r.sprites[0].dst, {40, 90, 20, 20});
}

TEST_F(FrontendWorld, CablesAreMappedToPixelsWithTheirWorldWidth) {
    auto& line = scene.CreateObject("Cable").AddComponent<zt::LineRenderer>();
    line.positions = {{-2, 0, 0}, {2, 5, 0}};
    line.widthMultiplier = 0.5f;
    drawer.Draw(r);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].points, (std::vector<zt::Vec2>{{10, 100}, {90, 0}}));
    EXPECT_FLOAT_EQ(r.lines[0].width, 10);
}

TEST_F(FrontendWorld, ParticlesGivenOffAreShownUntilTheyFade) {
    auto& fx = scene.CreateObject("Burst").AddComponent<zt::ParticleSystem>();
    zt::Engine::Step(0.1f);
    drawer.Draw(r);
    EXPECT_EQ(r.sprites.size(), 0u);
    fx.Emit(7);
    zt::Engine::Step(0.1f);
    r.sprites.clear();
    drawer.Draw(r);
    EXPECT_EQ(r.sprites.size(), 7u);
    for (int i = 0; i < 12; ++i) zt::Engine::Step(0.1f);  // longer than a particle lives
    r.sprites.clear();
    drawer.Draw(r);
    EXPECT_EQ(r.sprites.size(), 0u);
}

}  // namespace
#endif
