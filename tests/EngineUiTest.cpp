/*
 * Drives the user interface, input and cameras through simulated frames and checks what ends up on
 * screen or clicked. The fixture builds a canvas with a button and a hidden full-screen blocker,
 * and Tap feeds the mouse state that the event system turns into clicks. The camera test sets up a
 * scene of its own, since it needs no canvas. The input test runs without the engine loop and ends
 * frames by hand, so it can read phases and edges on both sides of a frame's end.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/VirtualCamera.h"

using namespace zt;

namespace {

class EngineUi : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Half the 1080 reference width, so canvas units come out as half as many pixels.
        Screen::Set(540, 960);
        Scene::Main().Load("Test", 0, [this](Scene& s) {
            s.CreateObject("EventSystem").AddComponent<EventSystem>();
            auto& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<RectTransform>();
            canvas.AddComponent<Canvas>();
            auto& go = s.CreateObject("Buy", &canvas);
            go.AddComponent<RectTransform>().Anchor({0.5f, 0}, {0, 200}, {400, 160});
            go.AddComponent<Image>();
            button = &go.AddComponent<Button>();
            button->onClick.AddListener([this] { ++clicks; });
            // Created after the button under the same canvas, so it lies on top once shown. It
            // starts hidden to leave the button free.
            auto& shield = s.CreateObject("Blocker", &canvas);
            shield.AddComponent<RectTransform>().Stretch();
            shield.AddComponent<Image>().color = {0, 0, 0, 0.5f};
            shield.SetActive(false);
        });
        Engine::Step(0.02f);
    }
    void TearDown() override { Engine::Reset(); }
    // Press and release get a frame each, so that both edges are seen. The position is set first
    // because the press applies to the place where the pointer is.
    void Tap(Vec2 p) {
        Input::SetMousePosition(p);
        Input::SetMouseButton(0, true);
        Engine::Step(0.02f);
        Input::SetMouseButton(0, false);
        Engine::Step(0.02f);
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EngineUi, AnchoredRectScalesWithTheShorterSide) {
    // 540 wide on a 1080 reference: half scale; the button sits 200 units above the bottom centre.
    Rect r = Scene::Main().Find("Buy")->GetComponent<RectTransform>()->ScreenRect();
    // 400 x 160 units at half scale give 200 x 80 pixels. The centre is at 540 / 2 = 270 across
    // and 200 * 0.5 = 100 up from the bottom.
    EXPECT_FLOAT_EQ(r.w, 200);
    EXPECT_FLOAT_EQ(r.h, 80);
    EXPECT_FLOAT_EQ(r.Center().x, 270);
    EXPECT_FLOAT_EQ(r.Center().y, 100);
}

TEST_F(EngineUi, TapClicksTheButtonUnlessBlockedOrNotInteractable) {
    Tap({270, 100});
    EXPECT_EQ(clicks, 1);
    Tap({20, 900});  // beside it
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({270, 100});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    Scene::Main().FindIncludingHidden("Blocker")->SetActive(true);
    Tap({270, 100});
    EXPECT_EQ(clicks, 1);
    auto hits = EventSystem::RaycastAll({270, 100});
    // The list still includes the element under the blocker, topmost first, yet the tap above did
    // not click through to it.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.front()->name, "Blocker");
}

TEST_F(EngineUi, ATouchActsAsThePrimaryPointerLikeTheMouse) {
    Input::TouchDown(7, {270, 100});
    Input::TouchUp(7, {270, 100});  // a quick tap inside one frame still goes down and comes up
    // Which of the two frames brings the click is left open; after both there must be exactly one.
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_EQ(clicks, 1);
}

TEST(EngineCamera, BrainBlendsToTheHighestPriorityAndLandsExactly) {
    Engine::Reset();
    Screen::Set(1080, 1920);
    VirtualCamera *a = nullptr, *b = nullptr;
    Camera* cam = nullptr;
    Scene::Main().Load("Test", 0, [&](Scene& s) {
        auto& main = s.CreateObject("Main Camera");
        main.tag = "MainCamera";
        cam = &main.AddComponent<Camera>();
        auto& brain = main.AddComponent<CameraBrain>();
        brain.defaultBlend = 1;
        auto& va = s.CreateObject("A");
        a = &va.AddComponent<VirtualCamera>();
        // Higher than B's default priority, so A leads until B is raised to 30 below.
        a->Priority = 20;
        auto& vb = s.CreateObject("B");
        vb.transform().localPosition = {10, 4, 0};
        b = &vb.AddComponent<VirtualCamera>();
        b->orthographicSize = 8;
    });
    Engine::Step(0.1f);
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 0);
    b->Priority = 30;
    // Half of the one-second blend has passed, so the camera must be strictly between 0 and 10.
    Engine::Step(0.5f);
    EXPECT_GT(cam->transform().position().x, 0);
    EXPECT_LT(cam->transform().position().x, 10);
    // The blend has now had 1.1 s, a little more than its length, and must stop on the target
    // without overshooting.
    Engine::Step(0.6f);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 10);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
    // The camera has taken over B's place, so that point falls on the middle of the 1080 x 1920
    // screen.
    Vec3 s = cam->WorldToScreenPoint({10, 4, 0});
    EXPECT_FLOAT_EQ(s.x, 540);
    EXPECT_FLOAT_EQ(s.y, 960);
    Engine::Reset();
}

}  // namespace

namespace {

TEST(EngineInput, TouchesKeepPhasesAndDeltasKeysAndButtonsTheirEdges) {
    Input::Reset();
    Input::TouchDown(3, {10, 10});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::EndFrame();
    Input::TouchMove(3, {25, 14});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the last position: 25 - 10 = 15 and 14 - 10 = 4.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{15, 4}));
    Input::EndFrame();
    // With no move since the last frame end, the finger counts as resting and its delta is back to
    // zero.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
    Input::TouchUp(3, {25, 14});
    // A lifted finger stays listed for the rest of the frame so that its end can be read; EndFrame
    // then removes it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::EndFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetKey(KeyCode::LeftArrow, true);
    Input::SetMouseButton(1, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Input::EndFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    // EndFrame clears the edge but not the held state, so a key reads as newly pressed for one
    // frame only.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Input::SetMouseButton(1, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The arrow key is still held here, and input state is global, so it has to be cleared for
    // later tests.
    Input::Reset();
}

// Repeats the blocked tap at the same point with the same two elements. Only their order under the
// canvas differs, so that alone must decide who gets the click.
TEST_F(EngineUi, SiblingOrderDecidesWhatIsOnTopAndThePressedButtonIsSelected) {
    GameObject* blocker = Scene::Main().FindIncludingHidden("Blocker");
    blocker->SetActive(true);
    // Put the blocker behind the button: the button is now the topmost element and takes the tap.
    blocker->transform().SetSiblingIndex(0);
    EXPECT_EQ(blocker->transform().GetSiblingIndex(), 0);
    Tap({270, 100});
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(EventSystem::current);
    EXPECT_EQ(EventSystem::current->currentSelectedGameObject(), &button->gameObject());
}

}  // namespace
