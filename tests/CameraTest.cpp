#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "camera/CameraMovements.h"
#include "camera/OldCamera.h"
#include "camera/OnCameraTransition.h"
#include "platform/Transform.h"
#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/VirtualCamera.h"
#include "tests/UiGame.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManager.h"

using zt::Input;
using zt::KeyCode;
using zt::Vec2;
using zt::Vec3;

namespace {

// A returning player's game with the away screen closed: nothing stands between the player and the world.
struct CameraGame {
    Harness h;
    explicit CameraGame(float frameSeconds = 1.f / 30.f, int width = 1080, int height = 1920)
        : h(Options(frameSeconds, width, height)) {
        LoadLaterGame(h);
        h.advance(6);
        h.press("CloseAwayScreen");
        h.advance(1);
    }
    static Harness::Options Options(float frameSeconds, int width, int height) {
        Harness::Options o = Harness::WithoutScene();
        o.frameSeconds = frameSeconds;
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }
    OldCamera& free() const { return *h.get<OldCamera>(); }
    zt::Camera& main() const { return *zt::Camera::main(); }
    Vec3 at() const { return main().transform().position(); }
    Vec3 worldUnder(Vec2 screen) const { return main().ScreenToWorldPoint({screen.x, screen.y, 0}); }
    bool clear(Vec2 p) const {
        return zt::EventSystem::RaycastAll(p).empty() && !zt::Physics::Raycast(main(), p).has_value();
    }
    // A point of bare ground near the middle of the screen, with room to drag 300 pixels right of it.
    Vec2 ground() const {
        const float w = static_cast<float>(main().pixelWidth()), ht = static_cast<float>(main().pixelHeight());
        for (float y = ht * 0.45f; y > ht * 0.1f; y -= 20)
            for (float x = w * 0.15f; x < w * 0.6f; x += 20)
                if (clear({x, y}) && clear({x + 300, y}) && clear({x + 150, y})) return {x, y};
        ADD_FAILURE() << "no bare ground on the screen";
        return {w / 2, ht / 2};
    }
    Vec2 centreOf(const std::string& name) const {
        return h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect().Center();
    }
    // A one-finger drag from `from` by `by`, in even steps one frame apart, then the blend played out.
    void drag(Vec2 from, Vec2 by, int steps = 10) {
        Input::TouchDown(0, from);
        h.frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::TouchMove(0, from + by * (static_cast<float>(i) / steps));
            h.frames(1);
        }
        Input::TouchUp(0, from + by);
        h.frames(1);
        h.advance(1.5);
    }
    void tap(Vec2 p) {
        Input::TouchDown(0, p);
        Input::TouchUp(0, p);
        h.frames(1);
        h.frames(1);
    }
    void settle() { h.advance(1.5); }
};

float Near(Vec3 a, Vec3 b) { return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y)); }

}  // namespace

TEST(CameraPan, TheGroundUnderTheFingerStaysUnderItAtThirtyAndSixtyFramesASecond) {
    for (float frame : {1.f / 30.f, 1.f / 60.f}) {
        SCOPED_TRACE(1 / frame);
        CameraGame g(frame);
        const Vec2 from = g.ground();
        const Vec3 grabbed = g.worldUnder(from);
        const Vec3 before = g.at();
        g.drag(from, {300, 0}, frame < 0.02f ? 20 : 10);
        EXPECT_LT(Near(g.worldUnder(from + Vec2{300, 0}), grabbed), 0.02f);
        EXPECT_LT(g.at().x, before.x - 1);  // the content moved right with the finger
        EXPECT_NEAR(g.at().y, before.y, 0.02f);
    }
}

TEST(CameraPan, MouseDragPansLikeAFinger) {
    CameraGame g;
    const Vec2 from = g.ground();
    const Vec3 grabbed = g.worldUnder(from);
    Input::SetMousePosition(from);
    Input::SetMouseButton(0, true);
    g.h.frames(1);
    for (int i = 1; i <= 6; ++i) {
        Input::SetMousePosition(from + Vec2{50.f * i, 0});
        g.h.frames(1);
    }
    Input::SetMouseButton(0, false);
    g.h.frames(1);
    g.settle();
    EXPECT_LT(Near(g.worldUnder(from + Vec2{300, 0}), grabbed), 0.02f);
}

TEST(CameraPan, NothingMovesForADragOverTheUiOverABuildingOrWithAPanelOpen) {
    struct Case {
        const char* name;
        std::function<Vec2(CameraGame&)> start;
        bool openPanel;
    };
    const std::vector<Case> cases = {
        {"on the money strip", [](CameraGame& g) { return g.centreOf("TopStrip"); }, false},
        {"on a region switch", [](CameraGame& g) { return g.centreOf("SwitchBTN_Region01"); }, false},
        {"on the power plant",
         [](CameraGame& g) {
             const Vec3 p = g.main().WorldToScreenPoint(g.h.find("Power Plant")->transform().position());
             return Vec2{p.x, p.y};
         },
         false},
        {"with the upgrade panel open", [](CameraGame& g) { return g.ground(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraGame g;
        const Vec2 from = c.start(g);
        if (c.openPanel) {
            ASSERT_TRUE(g.h.press("UpgradeBtn"));
        }
        g.settle();
        const Vec3 before = g.at();
        g.drag(from, {300, 0});
        for (KeyCode k : {KeyCode::RightArrow, KeyCode::D}) {
            if (!c.openPanel) break;
            Input::SetKey(k, true);
            g.h.advance(0.5);
            Input::SetKey(k, false);
            g.h.frames(1);
        }
        g.settle();
        EXPECT_LT(Near(g.at(), before), 1e-4f);
        EXPECT_FALSE(g.free().ZoomedOut());
    }
}

TEST(CameraPan, HeldKeysPanTheSameDistanceAtAnyFrameRate) {
    for (float frame : {1.f / 30.f, 1.f / 60.f}) {
        for (KeyCode k : {KeyCode::RightArrow, KeyCode::D}) {
            CameraGame g(frame);
            const Vec3 before = g.at();
            Input::SetKey(k, true);
            g.h.advance(1);
            Input::SetKey(k, false);
            g.h.frames(1);
            g.settle();
            EXPECT_NEAR(g.at().x - before.x, g.free().EditorCameraSpeed, g.free().EditorCameraSpeed * frame * 1.5f);
        }
    }
}

TEST(CameraZoom, ADoubleTapCountsRealTimeBetweenTwoTapsOnTheGround) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, const char*>> taps;  // seconds to wait before each, and where
        bool zoomedOut;
    };
    const std::vector<Case> cases = {
        {"two quick taps", {{0, "ground"}, {0.1, "ground"}}, true},
        {"two slow taps", {{0, "ground"}, {0.5, "ground"}}, false},
        {"a tap on the plant between", {{0, "ground"}, {0.1, "plant"}, {0.1, "ground"}}, false},
        {"a much later tap after the plant", {{0, "ground"}, {0.1, "plant"}, {3, "ground"}}, false},
        {"two quick taps on the boost button", {{0, "handle"}, {0.1, "handle"}}, false},
        {"two quick taps on the money strip", {{0, "strip"}, {0.1, "strip"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraGame g;
        Money(1e9);
        g.h.find("PowerHandleButton")->SetActive(true);
        g.h.frames(1);
        for (const auto& [wait, where] : c.taps) {
            if (wait > 0) g.h.advance(wait);
            const std::string w = where;
            if (w == "ground")
                g.tap(g.ground());
            else if (w == "plant")
                g.h.tap("Power Plant");
            else if (w == "handle")
                g.tap(g.centreOf("PowerHandleButton"));
            else
                g.tap(g.centreOf("TopStrip"));
        }
        EXPECT_EQ(g.free().ZoomedOut(), c.zoomedOut);
    }
}

// The guide's speech window takes two quick taps (finish the text, dismiss it): they are the window's,
// and neither zoom nor pan the view under it.
TEST(CameraZoom, TwoQuickTapsOnTheGuidesWindowLeaveTheViewAlone) {
    Harness h;
    const auto window = [&] { return h.find("TutorialWindow"); };
    const auto twoTaps = [&] {
        const Vec2 at = window()->GetComponent<zt::RectTransform>()->ScreenRect().Center();
        for (int i = 0; i < 2; ++i) {
            Input::TouchDown(0, at);
            h.frames(1);
            Input::TouchUp(0, at);
            h.frames(2);
        }
    };
    // The greeting, after which the view glides in to the plant; then the guide's next message.
    ASSERT_TRUE(h.advanceUntil([&] { return window() && window()->activeInHierarchy(); }, 5));
    twoTaps();
    h.advance(3);
    ASSERT_TRUE(h.advanceUntil([&] { return window()->activeInHierarchy(); }, 10));
    auto& free = *h.get<OldCamera>();
    const zt::Transform& panned = h.find("CM ZoomedIn")->transform();  // what a drag would move
    const Vec3 before = panned.position();
    twoTaps();
    h.advance(1);
    EXPECT_FALSE(free.ZoomedOut());
    EXPECT_LT(Near(panned.position(), before), 1e-4f);
}

TEST(CameraZoom, ButtonKeysWheelAndPinchSwitchTheViews) {
    CameraGame g;
    g.h.press("CameraZoomBTN");
    EXPECT_TRUE(g.free().ZoomedOut());
    g.h.press("CameraZoomBTN");
    EXPECT_FALSE(g.free().ZoomedOut());

    Input::SetKey(KeyCode::Minus, true);
    g.h.frames(1);
    Input::SetKey(KeyCode::Minus, false);
    EXPECT_TRUE(g.free().ZoomedOut());
    Input::SetKey(KeyCode::Plus, true);
    g.h.frames(1);
    Input::SetKey(KeyCode::Plus, false);
    EXPECT_FALSE(g.free().ZoomedOut());

    // The wheel: out, then in towards the pointer, which keeps the ground under it.
    const Vec2 pointer = g.ground();
    Input::SetMousePosition(pointer);
    Input::AddScroll(-1);
    g.h.frames(1);
    EXPECT_TRUE(g.free().ZoomedOut());
    g.settle();
    const Vec3 under = g.worldUnder(pointer);
    Input::AddScroll(1);
    g.h.frames(1);
    g.settle();
    EXPECT_FALSE(g.free().ZoomedOut());
    EXPECT_LT(Near(g.worldUnder(pointer), under), 0.05f);
    // Over the user interface the wheel does nothing.
    Input::SetMousePosition(g.centreOf("TopStrip"));
    Input::AddScroll(-1);
    g.h.frames(1);
    EXPECT_FALSE(g.free().ZoomedOut());

    // Pinching zooms out, spreading zooms in, two fingers that keep their distance change nothing.
    const auto twoFingers = [&](float startGap, float endGap) {
        const Vec2 a = g.ground();
        Input::TouchDown(0, a);
        Input::TouchDown(1, a + Vec2{startGap, 0});
        g.h.frames(1);
        Input::TouchMove(1, a + Vec2{endGap, 0});
        g.h.frames(1);
        Input::TouchUp(1, a + Vec2{endGap, 0});
        g.h.frames(1);
        Input::TouchUp(0, a);
        g.h.frames(2);
    };
    twoFingers(200, 200);
    EXPECT_FALSE(g.free().ZoomedOut());
    twoFingers(300, 100);
    EXPECT_TRUE(g.free().ZoomedOut());
    twoFingers(100, 300);
    EXPECT_FALSE(g.free().ZoomedOut());
}

TEST(CameraViews, PrioritiesNeverTieAndChoosingARegionShowsIt) {
    CameraGame g;
    const auto topIsUnique = [] {
        std::vector<int> p;
        for (zt::VirtualCamera* c : zt::VirtualCamera::live()) p.push_back(c->Priority);
        std::sort(p.rbegin(), p.rend());
        return p.size() < 2 || p[0] != p[1];
    };
    auto* brain = g.main().gameObject().GetComponent<zt::CameraBrain>();
    auto* room = UIControlRoom::instance.get();
    EXPECT_TRUE(topIsUnique());
    EXPECT_EQ(brain->ActiveVirtualCamera(), room->regionsVirtualCameras[0]);
    g.drag(g.ground(), {200, 0});
    EXPECT_TRUE(topIsUnique());
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject().name, "CM ZoomedIn");
    g.h.press("CameraZoomBTN");
    g.h.frames(1);
    EXPECT_TRUE(topIsUnique());
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject().name, "CM ZoomedOut");
    // Pressing the switch of the region on view shows the region again.
    room->SetCurrentActiveRegion(1);
    room->SetCurrentActiveRegion(0);
    g.h.frames(1);
    EXPECT_TRUE(topIsUnique());
    EXPECT_EQ(brain->ActiveVirtualCamera(), room->regionsVirtualCameras[0]);
}

TEST(CameraViews, EveryRegionViewShowsTheSameWidthOnEveryUprightScreenAndTheWholeHeightSideways) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{540, 960}, Case{1080, 1920}, Case{1080, 2400}, Case{1280, 720}, Case{1920, 1080}, Case{1000, 900}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        CameraGame g(1.f / 30.f, c.width, c.height);
        const CameraMovements& sizes = *CameraMovements::instance;
        const float aspect = static_cast<float>(c.width) / c.height;
        for (zt::VirtualCamera* v : UIControlRoom::instance->regionsVirtualCameras) {
            const float halfWidth = v->orthographicSize * aspect;
            EXPECT_GE(halfWidth, sizes.defaultWidth - 1e-3f);
            EXPECT_GE(v->orthographicSize, sizes.MinimumSize - 1e-3f);
            // Exactly the width wherever the screen is tall enough to show it without falling short in height.
            if (sizes.defaultWidth / aspect >= sizes.MinimumSize) {
                EXPECT_NEAR(halfWidth, sizes.defaultWidth, 1e-3f);
            }
        }
        // The zoomed-out view shows the whole network.
        EXPECT_GE(g.h.find("CM ZoomedOut")->GetComponent<zt::VirtualCamera>()->orthographicSize * aspect,
                  sizes.NetworkHalfWidth - 1e-3f);
    }
}

TEST(CameraViews, BillboardsAndDialsGrowInTheWorldBetweenOneAndTwoRegionWidths) {
    OnCameraTransition scaling;
    scaling.SmallSize = 9.6f;
    scaling.BigSize = 19.2f;
    struct Case {
        float size, blend, screenFollow;
    };
    for (Case c : {Case{4, 0, 1}, Case{9.6f, 0, 1}, Case{14.4f, 0.5f, 9.6f / 14.4f}, Case{19.2f, 1, 0.5f}, Case{40, 1, 0.24f}}) {
        SCOPED_TRACE(c.size);
        EXPECT_NEAR(scaling.BlendAt(c.size), c.blend, 1e-5f);
        EXPECT_NEAR(scaling.ScreenFollowAt(c.size), c.screenFollow, 1e-5f);
    }

    // In the game: close, everything has its built scale; far out, the dials are ScaleMult times as large
    // and the billboards on the screen follow the world.
    CameraGame g;
    auto& rig = *g.h.get<OnCameraTransition>();
    zt::Scene::Main().PrepareToDraw();  // the scales are looks, set for a drawn frame
    ASSERT_FALSE(rig.Voltameters.empty());
    ASSERT_NE(rig.MainBillboard, nullptr);
    EXPECT_NEAR(rig.Voltameters.front()->localScale.x, rig.VoltameterSmallScale.x, 1e-5f);
    EXPECT_NEAR(rig.MainBillboard->localScale.x, rig.MainBillboardSmallScale.x, 1e-5f);
    g.h.press("CameraZoomBTN");
    g.settle();
    zt::Scene::Main().PrepareToDraw();
    const float size = g.main().orthographicSize;
    ASSERT_GT(size, rig.BigSize);
    for (zt::Transform* dial : rig.Voltameters) EXPECT_NEAR(dial->localScale.x, rig.VoltameterSmallScale.x * rig.ScaleMult, 1e-4f);
    EXPECT_NEAR(rig.MainBillboard->localScale.x, rig.MainBillboardSmallScale.x * rig.ScaleMult * rig.SmallSize / size, 1e-4f);
    g.h.press("CameraZoomBTN");
    g.settle();
    zt::Scene::Main().PrepareToDraw();
    EXPECT_NEAR(rig.MainBillboard->localScale.x, rig.MainBillboardSmallScale.x, 1e-5f);
}

// Nothing of the views is a fixed place from another world: the free view starts on region 1, the
// billboards' thresholds are one and two region views of this screen, and the zoomed-out view spans
// the four regions from the first's left edge to the last's right edge, whatever the screen.
TEST(CameraViews, EveryViewIsDerivedFromThisScenesRegions) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}, std::pair{1000, 900}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        CameraGame g(1.f / 30.f, width, height);
        const auto& room = *UIControlRoom::instance;
        const Vec3 first = room.regionsVirtualCameras[0]->transform().position();
        EXPECT_NEAR(g.h.find("CM ZoomedIn")->transform().position().x, first.x, 1e-3f);
        const CameraMovements& sizes = *CameraMovements::instance;
        const auto& scaling = *g.h.get<OnCameraTransition>();
        zt::Scene::Main().PrepareToDraw();
        EXPECT_FLOAT_EQ(scaling.SmallSize, sizes.RegionSize());
        EXPECT_FLOAT_EQ(scaling.BigSize, 2 * sizes.RegionSize());

        g.h.press("CameraZoomBTN");
        g.settle();
        const zt::Camera& cam = g.main();
        const float left = room.regionsVirtualCameras[0]->transform().position().x - sizes.defaultWidth;
        const float right = room.regionsVirtualCameras[3]->transform().position().x + sizes.defaultWidth;
        const float halfWidth = cam.orthographicSize * static_cast<float>(width) / height;
        EXPECT_LE(cam.transform().position().x - halfWidth, left + 0.5f);
        EXPECT_GE(cam.transform().position().x + halfWidth, right - 0.5f);
    }
}

// Where the HUD's strips take more of a screen, a region view grows until the region fits below them and
// rises so its top meets their edge; beside a panel it slides to the middle of what is left.
TEST(CameraViews, ARegionViewGrowsAndRisesBelowTheStripsAndSlidesBesideAPanel) {
    CameraMovements sizes;
    sizes.defaultWidth = 5.4f;
    sizes.MinimumSize = 9.6f;
    sizes.ContentTop = 5.4f;
    sizes.ContentBottom = -9.6f;
    struct Case {
        float aspect, top, right, left;
    };
    for (Case c : {Case{9 / 16.f, 0.2f, 0, 0}, Case{16 / 9.f, 0.3f, 0, 0}, Case{16 / 9.f, 0.3f, 0.4f, 0}, Case{1.11f, 0.28f, 0, 0.2f},
                   Case{0.45f, 0.17f, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.aspect) + " " + std::to_string(c.top) + " " + std::to_string(c.right) + " " + std::to_string(c.left));
        const float size = sizes.RegionSizeFor(c.aspect, c.top);
        const zt::Vec2 shift = sizes.RegionShiftFor(c.aspect, size, c.top, c.right, c.left);
        EXPECT_GE(size * c.aspect, sizes.defaultWidth - 1e-4f);  // never narrower than a region
        // The region's top clears the strips and its bottom stays on the screen.
        const float topShare = (shift.y + size - sizes.ContentTop) / (2 * size);
        EXPECT_GE(topShare, c.top - 1e-4f);
        EXPECT_LE(shift.y - size, sizes.ContentBottom + 1e-4f);
        // Its middle stands in the middle of the screen between the left and right covers.
        const float middleShare = 0.5f - shift.x / (2 * size * c.aspect);
        EXPECT_NEAR(middleShare, c.left + (1 - c.left - c.right) / 2, 1e-4f);
    }
    // An upright phone's strips take the 4 units above the region: its view is as it always was.
    EXPECT_FLOAT_EQ(sizes.RegionSizeFor(9 / 16.f, 0.2177f), 9.6f);
    EXPECT_EQ(sizes.RegionShiftFor(9 / 16.f, 9.6f, 0.2177f, 0, 0).y, 0);
}
