/*
 * Sends the same gestures to InputMapper as a mouse and as a finger and expects the same result
 * from both. The mapper turns window positions into engine pixels held by zt::Input; the first
 * test reads them there directly, while the tap test lets Engine::Step carry them to a button and
 * to a world object. The input state is static, so each test resets the engine before and after.
 * The last test covers keys, where some become window actions and others are left to the game.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include "frontend/InputMapper.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

using frontend::InputMapper;

namespace {

// A high-density phone: 540 x 960 points drawn with 1080 x 1920 pixels.
constexpr int PointsW = 540, PointsH = 960, PixelsW = 1080, PixelsH = 1920;

// One way of pointing, used as the test parameter: `touch` picks the branch in Down and Up, and
// `name` labels the test and its failures.
struct Hand {
    bool touch;
    const char* name;
};

void Down(InputMapper& m, const Hand& h, float px, float py) {
    // Fingers report fractions of the window and the mouse reports points, so only this branch
    // divides: point 270 of 540 becomes 0.5. Up must use the same finger id, 77, to end this
    // touch.
    if (h.touch) m.FingerDown(77, px / PointsW, py / PointsH);
    else m.MouseButton(1, true, px, py);
}
void Up(InputMapper& m, const Hand& h, float px, float py) {
    if (h.touch) m.FingerUp(77, px / PointsW, py / PointsH);
    else m.MouseButton(1, false, px, py);
}

class FrontendInput : public ::testing::TestWithParam<Hand> {
protected:
    void SetUp() override {
        zt::Engine::Reset();
        zt::Screen::Set(PixelsW, PixelsH);
        // Makes two pixels of every point, so a mapper that forgot the density would be off by
        // half.
        mapper.SetSizes(PointsW, PointsH, PixelsW, PixelsH);
    }
    void TearDown() override { zt::Engine::Reset(); }
    InputMapper mapper;
};

TEST_P(FrontendInput, PrimaryPointerIsTheSamePixelForMouseAndTouch) {
    const Hand hand = GetParam();
    struct Case {
        float x, y;        // window points, y down
        zt::Vec2 pixel;    // engine pixels, y up
    } cases[] = {{270, 480, {540, 960}}, {0, 0, {0, 1920}}, {540, 960, {1080, 0}}, {135, 720, {270, 480}}};
    for (const Case& c : cases) {
        Down(mapper, hand, c.x, c.y);
        zt::Input::Pointer p = zt::Input::primary();
        EXPECT_TRUE(p.pressed && p.held) << hand.name;
        EXPECT_FLOAT_EQ(p.position.x, c.pixel.x) << hand.name << " at " << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.position.y, c.pixel.y) << hand.name << " at " << c.x << "," << c.y;
        // Engine::Step does not run in this test, so it ends each input frame itself and keeps
        // press and release in separate frames.
        zt::Input::EndFrame();
        Up(mapper, hand, c.x, c.y);
        EXPECT_TRUE(zt::Input::primary().released) << hand.name;
        zt::Input::EndFrame();
        EXPECT_FALSE(zt::Input::primary().held) << hand.name;
    }
}

// Taps the world the way the game's world objects do: only when the pointer is over no interface.
struct WorldTaps : zt::Component {
    int hits = 0;
    void Update() override {
        zt::Input::Pointer p = zt::Input::primary();
        // `current` is used without a null check, so a scene with this component needs an
        // EventSystem before the first press; the ray below needs a main camera likewise.
        if (!p.pressed || zt::EventSystem::current->IsPointerOverGameObject()) return;
        if (zt::Physics::Raycast(*zt::Camera::main(), p.position)) ++hits;
    }
};

TEST_P(FrontendInput, TapOnAButtonOverAWorldObjectReachesOnlyTheButton) {
    const Hand hand = GetParam();
    zt::Scene& s = zt::Scene::Main();
    auto& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<zt::Camera>().orthographicSize = 9.6f;
    s.CreateObject("EventSystem").AddComponent<zt::EventSystem>();
    // A wide world object under the middle of the screen, and a button over its left half.
    auto& plant = s.CreateObject("Plant");
    plant.AddComponent<zt::BoxCollider>().size = {10, 4};
    auto& taps = plant.AddComponent<WorldTaps>();
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<zt::RectTransform>();
    canvas.AddComponent<zt::Canvas>();
    auto& b = s.CreateObject("Upgrade", &canvas);
    // The centre is at pixel 540 - 200 = 340 and the button spans 190 to 490, so the tap at point
    // 170 lands on its centre, and the one at point 400, pixel 800, falls to its right.
    b.AddComponent<zt::RectTransform>().Anchor({0.5f, 0.5f}, {-200, 0}, {300, 300});
    auto& button = b.AddComponent<zt::Button>();
    button.targetGraphic = &b.AddComponent<zt::Image>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    zt::Engine::Step(1.f / 60);

    // The button's centre is 200 canvas units (100 points) left of the middle of the screen.
    Down(mapper, hand, 170, 480);
    // WorldTaps polls `pressed` in Update, so the press needs a step of its own before the
    // release.
    zt::Engine::Step(1.f / 60);
    Up(mapper, hand, 170, 480);
    zt::Engine::Step(1.f / 60);
    EXPECT_EQ(clicks, 1) << hand.name;
    EXPECT_EQ(taps.hits, 0) << hand.name;

    // Beside the button the same object is tapped.
    Down(mapper, hand, 400, 480);
    zt::Engine::Step(1.f / 60);
    Up(mapper, hand, 400, 480);
    zt::Engine::Step(1.f / 60);
    EXPECT_EQ(clicks, 1) << hand.name;
    EXPECT_EQ(taps.hits, 1) << hand.name;
}

INSTANTIATE_TEST_SUITE_P(Hands, FrontendInput, ::testing::Values(Hand{false, "mouse"}, Hand{true, "touch"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrontendKeys, WindowKeysBecomeActionsAndReachTheGame) {
    zt::Engine::Reset();
    InputMapper m;
    EXPECT_EQ(m.Key(zt::KeyCode::Q, true, true), InputMapper::Action::Quit);
    // Only the press quits; letting go of the same combination must not ask a second time.
    EXPECT_EQ(m.Key(zt::KeyCode::Q, false, true), InputMapper::Action::None);
    EXPECT_EQ(m.Key(zt::KeyCode::Q, true, false), InputMapper::Action::None);  // a plain Q is no quit
    EXPECT_EQ(m.Key(zt::KeyCode::F11, true, false), InputMapper::Action::ToggleFullscreen);
    EXPECT_EQ(m.Key(zt::KeyCode::Escape, true, false), InputMapper::Action::None);  // the game's own key
    EXPECT_TRUE(zt::Input::GetKeyDown(zt::KeyCode::Escape));
    // This test has no fixture, so it clears the held Escape itself before another test reads the
    // input.
    zt::Engine::Reset();
}

}  // namespace
#endif
