#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <functional>
#include <memory>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "frontend/SceneDrawer.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "tests/RecordingRenderer.h"
#include "tests/UiGame.h"
#include "ui/UIUpgrade.h"
#include "ui/UIShownWith.h"
#include "ui/UIWorldFollower.h"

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

// A cable's body is its second material; the first is laid over it: its pattern, in its own colour, at
// the frame its sheet shows.
TEST_F(FrontendWorld, ACableIsDrawnInItsBodyWithTheHumOfItsFirstSlotOverIt) {
    auto& line = scene.CreateObject("Cable").AddComponent<zt::LineRenderer>();
    line.positions = {{-2, 0, 0}, {2, 0, 0}};
    auto hum = std::make_shared<zt::Material>(zt::Material{"cable", zt::Color::Rgb(0x6fd8ff)});
    hum->textureScale = {0.25f, 1};
    hum->textureOffset = {0.5f, 0};
    auto body = std::make_shared<zt::Material>(zt::Material{"cable", zt::Color::Rgb(0x2b2b33)});
    line.SetMaterials(hum, body);
    drawer.Draw(r);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].startColor, body->color);
    EXPECT_EQ(r.lines[0].pattern, "cable");
    EXPECT_EQ(r.lines[0].patternColor, hum->color);
    EXPECT_FLOAT_EQ(r.lines[0].patternPhase, 0.5f);
    EXPECT_FLOAT_EQ(r.lines[0].patternLength, 80);  // four world units of 20 pixels per repeat

    // One material: the line is drawn in it alone, its pattern lightening towards white.
    r.lines.clear();
    line.SetMaterials(hum, nullptr);
    drawer.Draw(r);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].startColor, hum->color);
    EXPECT_EQ(r.lines[0].patternColor.a, 0);
}

// Each effect's particles fly and change as its look says: a level wind streak keeps its height and
// its picture's shape, and fades in along its colour over its life.
TEST_F(FrontendWorld, ParticlesFollowTheLookOfTheirEffect) {
    auto& fx = scene.CreateObject("Wind").AddComponent<zt::ParticleSystem>();
    fx.sprite = "wind_streak";
    fx.direction = {1, 0};
    fx.spread = 0;
    fx.startSpeedMin = fx.startSpeedMax = 2;
    fx.gravity = 0;
    fx.startLifetime = 1;
    fx.startSize = fx.endSize = 0.5f;
    fx.startColor = zt::Color{1, 0, 0, 1};
    fx.colorOverLifetime = zt::Gradient({{0, zt::Color{1, 1, 1, 1}}, {1, zt::Color{0, 1, 1, 1}}}, {{0, 1}, {1, 0}});
    zt::Engine::Step(0.05f);
    drawer.Draw(r);
    fx.Emit(1);
    zt::Engine::Step(0.05f);
    drawer.Draw(r);
    zt::Engine::Step(0.5f);
    r.sprites.clear();
    drawer.Draw(r);
    ASSERT_EQ(r.sprites.size(), 1u);
    const auto& p = r.sprites[0];
    EXPECT_EQ(p.name, "wind_streak");
    EXPECT_NEAR(p.dst.w, p.dst.h * 4, 1e-3f);  // the streak is four times as long as high
    EXPECT_NEAR(p.dst.y + p.dst.h / 2, 100, 1e-3f);  // level: still at the effect's height
    EXPECT_GE(p.dst.x + p.dst.w / 2, 70 - 1e-3f);  // blown a unit (20 pixels) right in half a second
    EXPECT_LT(p.tint.a, 0.5f + 1e-3f);
    EXPECT_NEAR(p.tint.g, 0, 1e-5f);  // red start colour times the gradient's colour
    for (int i = 0; i < 12; ++i) zt::Engine::Step(0.1f);
    r.sprites.clear();
    drawer.Draw(r);
    EXPECT_TRUE(r.sprites.empty());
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

// An effect on an element of the interface flies in the canvas: its particles start round the element's
// middle and move with it, are drawn just before the element's pictures (over what lies under them),
// and a switched-off effect shows none.
TEST_F(FrontendWorld, AnInterfaceEffectsParticlesStayWithTheirElementBehindItsPicture) {
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<zt::RectTransform>();
    const zt::Canvas& canvas = canvasObject.AddComponent<zt::Canvas>();
    auto& under = scene.CreateObject("Under", &canvasObject);
    under.AddComponent<zt::RectTransform>().Anchor({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    under.AddComponent<zt::Image>().sprite = "panel";
    auto& holder = scene.CreateObject("Holder", &canvasObject);
    auto& place = holder.AddComponent<zt::RectTransform>();
    place.Anchor({0, 0}, {300, 600}, {140, 160});
    auto& fx = holder.AddComponent<zt::ParticleSystem>();
    fx.spread = 0;
    fx.startSpeedMin = fx.startSpeedMax = 100;  // canvas units a second, straight up
    fx.gravity = 0;
    fx.startSize = fx.endSize = 40;
    fx.startLifetime = 2;
    auto& icon = scene.CreateObject("Icon", &holder);
    icon.AddComponent<zt::RectTransform>().Anchor({0.5f, 0.5f}, {0, 0}, {140, 160});
    icon.AddComponent<zt::Image>().sprite = "notif_car";
    const float unit = canvas.scaleFactor();
    zt::Engine::Step(0.05f);
    drawer.Draw(r);
    fx.Emit(4);
    zt::Engine::Step(0.05f);
    drawer.Draw(r);
    zt::Engine::Step(0.5f);
    r.sprites.clear();
    drawer.Draw(r);
    EXPECT_EQ(Order(), (std::vector<std::string>{"panel", "spark", "spark", "spark", "spark", "notif_car"}));
    const zt::Vec2 middle = place.ScreenRect().Center();
    for (std::size_t i = 1; i < 5 && i < r.sprites.size(); ++i) {
        const zt::Rect d = r.sprites[i].dst;
        EXPECT_NEAR(d.w, 40 * unit, 1e-3f);
        EXPECT_NEAR(d.x + d.w / 2, middle.x, 1e-3f);
        // Given off within the frame before, half a second and a bit at 100 units a second above the
        // middle (screen y runs down).
        EXPECT_NEAR(200 - (d.y + d.h / 2), middle.y + 52.5f * unit, 3 * unit);
    }
    // The element moves: its particles go with it.
    place.anchoredPosition.x += 200;
    r.sprites.clear();
    drawer.Draw(r);
    ASSERT_GE(r.sprites.size(), 2u);
    EXPECT_NEAR(r.sprites[1].dst.x + r.sprites[1].dst.w / 2, place.ScreenRect().Center().x, 1e-3f);
    // Switched off (an open pop-up takes the icons' effects away), none is drawn.
    fx.SetEnabled(false);
    r.sprites.clear();
    drawer.Draw(r);
    EXPECT_EQ(Order(), (std::vector<std::string>{"panel", "notif_car"}));
}

// One object of each kind the drawer knows, each of which must come out as its drawing command; a cable
// whose material was taken away is drawn in its own colours.
TEST_F(FrontendWorld, EveryKindOfDrawableTheSceneHoldsIsDrawn) {
    Sprite("house_A", {0, 0, 0});
    auto& line = scene.CreateObject("Cable").AddComponent<zt::LineRenderer>();
    line.positions = {{-1, 0, 0}, {1, 0, 0}};
    line.sharedMaterials = {};
    auto& fx = scene.CreateObject("Burst").AddComponent<zt::ParticleSystem>();
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<zt::RectTransform>();
    canvas.AddComponent<zt::Canvas>();
    auto element = [&](const char* name) -> zt::GameObject& {
        auto& o = scene.CreateObject(name, &canvas);
        o.AddComponent<zt::RectTransform>().Anchor({0.5f, 0.5f}, {0, 0}, {200, 100});
        return o;
    };
    element("Panel").AddComponent<zt::Image>().sprite = "panel";
    element("Label").AddComponent<zt::Text>().text = "1.5K";
    auto& follower = element("Bar");
    follower.AddComponent<zt::Image>().sprite = "progress_fill";
    auto& follow = follower.AddComponent<UIWorldFollower>();
    follow.Target = &scene.CreateObject("Building").transform();
    follow.WorldOffset = {1, -1, 0};
    zt::Engine::Step(0.1f);
    drawer.Draw(r);  // the drawer shows the particles an effect gives off after it first saw it
    fx.Emit(3);
    zt::Engine::Step(0.1f);
    r = RecordingRenderer{100, 200};
    drawer.Draw(r);

    auto drawn = [&](const std::string& name) {
        return std::count_if(r.sprites.begin(), r.sprites.end(), [&](const frontend::SpriteCmd& c) { return c.name == name; });
    };
    EXPECT_EQ(drawn("house_A"), 1);
    EXPECT_EQ(drawn("spark"), 3);
    EXPECT_EQ(drawn("panel"), 1);
    ASSERT_EQ(drawn("progress_fill"), 1);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].startColor, line.startColor);
    EXPECT_TRUE(r.lines[0].pattern.empty());
    ASSERT_EQ(r.labels.size(), 1u);
    EXPECT_EQ(r.labels[0].text, "1.5K");
    // The follower stands where the camera sees its building's point: one unit right, one down.
    const auto bar = *std::find_if(r.sprites.begin(), r.sprites.end(), [](auto& c) { return c.name == "progress_fill"; });
    EXPECT_NEAR(bar.dst.x + bar.dst.w / 2, 70, 0.5f);
    EXPECT_NEAR(bar.dst.y + bar.dst.h / 2, 120, 0.5f);
}

// A billboard over the world is placed when a frame is drawn (a headless frame leaves it where it was),
// after the camera has moved for that frame; whether its content shows follows every frame, drawn or not.
TEST_F(FrontendWorld, AWorldBillboardIsPlacedWhenDrawnAndShowsItsContentEveryFrame) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<zt::RectTransform>();
    canvas.AddComponent<zt::Canvas>();
    auto& board = scene.CreateObject("Board", &canvas);
    auto& rect = board.AddComponent<zt::RectTransform>();
    rect.Anchor({0, 0}, {0, 0}, {20, 10});
    auto& content = scene.CreateObject("Content", &board);
    auto& car = scene.CreateObject("Car");
    auto& follow = board.AddComponent<UIWorldFollower>();
    follow.Target = &scene.CreateObject("Building").transform();
    follow.WorldOffset = {1, -1, 0};
    auto& shown = board.AddComponent<UIShownWith>();
    shown.Content = &content;
    shown.VisibleWith = &car;
    car.SetActive(false);
    zt::Engine::Step(0.1f);
    EXPECT_FALSE(content.activeSelf());
    EXPECT_EQ(rect.anchoredPosition.x, 0);
    EXPECT_EQ(rect.anchoredPosition.y, 0);
    drawer.Draw(r);
    const zt::Vec2 drawnAt = rect.anchoredPosition;
    EXPECT_NEAR(rect.ScreenRect().Center().x, 70, 0.5f);
    EXPECT_NEAR(rect.ScreenRect().Center().y, 80, 0.5f);
    car.SetActive(true);
    zt::Camera::main()->transform().localPosition = {-1, 0, -10};
    zt::Engine::Step(0.1f);
    EXPECT_TRUE(content.activeSelf());
    EXPECT_EQ(rect.anchoredPosition.x, drawnAt.x);
    drawer.Draw(r);
    EXPECT_NEAR(rect.ScreenRect().Center().x, 90, 0.5f);
}

// In the game itself every picture and text of the interface hangs under a canvas (the drawer draws
// no other), and the charge bars of a charging car station and train are drawn, filled as far as the
// charge has come.
TEST(FrontendGameScene, TheChargeBarsAndEveryOtherGraphicAreDrawn) {
    Harness h;
    StartPlant(h);
    Money(1e12);
    UIUpgrade::instance->CarStation_01_Upgrade();
    UIUpgrade::instance->TrainUpgrade();
    h.advance(6);
    for (zt::Graphic* g : zt::Scene::Main().FindObjectsOfType<zt::Graphic>(true)) {
        const zt::RectTransform* rect = g->rectTransform();
        EXPECT_TRUE(rect && rect->canvas()) << g->gameObject().name;
    }
    RecordingRenderer r(h.options().screenWidth, h.options().screenHeight);
    frontend::SceneDrawer drawer;
    drawer.Draw(r);
    const zt::Image* bars[] = {UIUpgrade::instance->CarStationOf(1)->ChargeImage, Train::instance->ChargeImage};
    for (const zt::Image* bar : bars) {
        ASSERT_TRUE(bar);
        const float fill = bar->fillAmount();
        EXPECT_GT(fill, 0);
        EXPECT_LT(fill, 1);
        const zt::Rect box = bar->rectTransform()->ScreenRect();
        const bool drawn = std::any_of(r.sprites.begin(), r.sprites.end(), [&](const frontend::SpriteCmd& c) {
            return c.name == bar->sprite && std::fabs(c.dst.x - box.x) < 0.5f && std::fabs(c.dst.w - box.w * fill) < 0.5f;
        });
        EXPECT_TRUE(drawn) << bar->gameObject().name;
    }
}

}  // namespace
#endif
