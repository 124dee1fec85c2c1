#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "boost/CarStation.h"
#include "camera/OldCamera.h"
#include "boost/PowerBoostManager.h"
#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "boost/TrainStation.h"
#include "boost/UIPowerTap.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/SubPole.h"
#include "notifications/NotifcationHelper.h"
#include "notifications/Notification.h"
#include "notifications/NotificationEvents.h"
#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "scene/Balance.h"
#include "sim/DebugActions.h"
#include "sim/Harness.h"
#include "tests/UiGame.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIControlRoom.h"
#include "ui/UIHUDLamps.h"
#include "ui/UIKeyboardFocus.h"
#include "ui/UIManager.h"
#include "ui/UISelectionLamp.h"
#include "ui/UIUpgrade.h"

namespace {

using N = Notification;
constexpr float Track = Balance::NotificationTrackSeconds;

NotificationPool& Pool() { return *NotificationPool::instance; }
NotificationIcon& Icon(N n) { return *Pool().Icon(n); }
UIControlRoom& Room() { return *UIControlRoom::instance; }
NotificationEvents& Events() { return *NotificationEvents::instance; }
UIHUDLamps& Lamps() { return *UIHUDLamps::instance; }
Substation& Region(int n) { return *SubstationsControl::instance->Substations[n - 1]; }

// Where the holder's point (the tip of the icon) is, in screen pixels.
zt::Vec2 TipOnScreen(N n) {
    const zt::Rect r = Icon(n).Parent->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y};
}

// A returning player's game with regions 1 and 2 bought and region `onView` (0-based) chosen. The
// tutorials of the boost and of further regions are behind the player: none covers the icons.
void ReturningPlayerWithTwoRegions(Harness& h, int onView) {
    for (const char* key : {StringKeys::TUTORIAL_PASSED_POWER_HANDLE, StringKeys::TUTORIAL_PASSED_UNLOCK_REGION,
                            StringKeys::TUTORIAL_PASSED_MIND_REGION})
        zt::Preferences::SetInt(key, 1);
    LoadLaterGame(h);
    h.advance(5);  // the loading bar, then the away screen closed
    h.press("CloseAwayScreen");
    Money(1e9);
    UIUpgrade::instance->Region_02_Unlock();
    Room().SetCurrentActiveRegion(onView);
}

// A returning player's game with regions 1 and 2 bought and region 1 on view, nothing shown yet.
class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        ReturningPlayerWithTwoRegions(h, 0);
        Money(0);
        h.frames(2);
        for (NotificationIcon* icon : Pool()._notificationsIcons) icon->Parent->gameObject().SetActive(false);
    }
    // The player has not touched the screen for `seconds`; `money` is then paid in.
    void PayAfterIdle(double money, float seconds = NotificationEvents::IdleSeconds + 0.5f) {
        Events().TimeSinceLastTouch = seconds;
        Money(money);
    }
    // A press and release of the pointer at a screen point.
    void PressAt(zt::Vec2 p) { h.tapScreen(p); }
    zt::Vec2 Centre(zt::GameObject& g) { return g.GetComponent<zt::RectTransform>()->ScreenRect().Center(); }

    Harness h{Harness::WithoutScene()};
};

TEST(NotificationNames, NamesSecurityNumbersAndFiresMapToTheirValues) {
    for (int i = 0; i < ::Notifications::Count; ++i) {
        const auto n = static_cast<N>(i);
        EXPECT_EQ(::Notifications::FromName(::Notifications::NameOf(n)), n);
        EXPECT_EQ(::Notifications::TypeOf(n), i <= 10 ? NotificationType::Warning : NotificationType::Emergency);
    }
    struct Case {
        int number;
        std::optional<N> expected;
    };
    for (const Case& c : {Case{100, N::Pole0100Security}, Case{104, N::Pole0104Security}, Case{201, N::Pole0201Security},
                          Case{404, N::Pole0404Security}, Case{105, std::nullopt}, Case{99, std::nullopt},
                          Case{500, std::nullopt}, Case{0, std::nullopt}, Case{-101, std::nullopt}})
        EXPECT_EQ(::Notifications::FromSecurityNumber(c.number), c.expected) << c.number;
    EXPECT_EQ(::Notifications::FireOf(3), N::FireInRegion03);
    EXPECT_FALSE(::Notifications::FireOf(0));
    EXPECT_FALSE(::Notifications::FireOf(5));
    EXPECT_FALSE(::Notifications::FromName("Fire"));
}

TEST(NotifcationHelper, TheArrowMeetsTheBorderAlongTheLineFromTheCentre) {
    struct Case {
        zt::Vec3 point;
        zt::Vec2 expected;
        float angle;
    };
    const zt::Vec3 centre{500, 1000, 0}, bounds{400, 800, 0};
    for (const Case& c : {Case{{500, 1000, 1}, {100, 1000}, 0},           // the centre: the left border's middle
                          Case{{2000, 1000, 1}, {900, 1000}, 0},          // far right
                          Case{{900, 1800, 1}, {900, 1800}, std::atan2(800.f, 400.f)},  // the corner
                          Case{{600, 3000, 1}, {540, 1800}, std::atan2(2000.f, 100.f)},  // steep: the top border
                          Case{{400, 0, -1}, {580, 1800}, std::atan2(1000.f, 100.f)}}) {  // behind: mirrored
        zt::Vec3 p = c.point;
        float angle = -1;
        NotifcationHelper::GetArrowIndicatorPositionAndAngle(p, angle, centre, bounds);
        EXPECT_NEAR(p.x, c.expected.x, 0.5f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(p.y, c.expected.y, 0.5f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(angle, c.angle, 1e-4f);
    }
    zt::Screen::Set(1080, 1920);
    EXPECT_TRUE(NotifcationHelper::IsTargetVisible({1, 1, 1}));
    EXPECT_FALSE(NotifcationHelper::IsTargetVisible({0, 5, 1}));
    EXPECT_FALSE(NotifcationHelper::IsTargetVisible({5, 1920, 1}));
    EXPECT_FALSE(NotifcationHelper::IsTargetVisible({5, 5, -1}));
}

// Each notification says "affordable" exactly when the buy button of the pop-up it opens takes the money:
// equal money buys a car station and the train, while the power plant's buttons want strictly more.
// Checked at the price, one short and one over, for a purchase and an upgrade of each kind.
TEST_F(Notifications, AnUpgradeIsAnnouncedOnlyAfterTenIdleSecondsAndWhenThePopUpsButtonWouldBuy) {
    Money(1e9);
    Region(1).CarStation->Upgrade();  // region 1's station bought: its notification is for its upgrade
    ASSERT_TRUE(Region(1).CarStation->Unlocked());
    struct Case {
        N notification;
        bool trainBought;
        double offset;  // money minus the price
        float idle;
        bool raised;
    };
    auto price = [](N n) {
        if (n == N::PowerPlant) return ElectricityManagement::instance->NextUpgradeCost;
        if (n == N::TrainUnlock || n == N::TrainUpgrade) return Train::instance->NextPrice();
        return Region(n == N::CarStation01Unlock ? 1 : 2).CarStation->NextPrice();
    };
    auto button = [this](N n) -> zt::Button* {
        if (n == N::PowerPlant) return h.button("PowerPlantUpgradeBtn_Notif");
        if (n == N::TrainUnlock || n == N::TrainUpgrade) return Train::instance->UpgradeBtn_Notif;
        return Region(n == N::CarStation01Unlock ? 1 : 2).CarStation->UpgradeBtn_Notif;
    };
    constexpr float Idle = NotificationEvents::IdleSeconds + 0.5f;
    for (const Case& c : {Case{N::PowerPlant, false, 1, Idle, true}, Case{N::PowerPlant, false, 0, Idle, false},
                          Case{N::PowerPlant, false, -1, Idle, false}, Case{N::PowerPlant, false, 1e6, 9.9f, false},
                          Case{N::PowerPlant, false, 1e6, 10.f, false},
                          Case{N::CarStation02Unlock, false, 0, Idle, true}, Case{N::CarStation02Unlock, false, 1, Idle, true},
                          Case{N::CarStation02Unlock, false, -1, Idle, false}, Case{N::CarStation02Unlock, false, 0, 9.f, false},
                          Case{N::CarStation01Unlock, false, 0, Idle, true}, Case{N::CarStation01Unlock, false, 1, Idle, true},
                          Case{N::CarStation01Unlock, false, -1, Idle, false}, Case{N::CarStation01Unlock, false, 0, 9.f, false},
                          Case{N::TrainUnlock, false, 0, Idle, true}, Case{N::TrainUnlock, false, 1, Idle, true},
                          Case{N::TrainUnlock, false, -1, Idle, false},
                          Case{N::TrainUpgrade, true, 0, Idle, true}, Case{N::TrainUpgrade, true, 1, Idle, true},
                          Case{N::TrainUpgrade, true, -1, Idle, false}, Case{N::TrainUpgrade, true, 1, 9.f, false}}) {
        SCOPED_TRACE(std::string(::Notifications::NameOf(c.notification)) + " offset " + std::to_string(c.offset) +
                     " idle " + std::to_string(c.idle));
        if (c.trainBought && !Train::instance->Unlocked()) {
            Money(1e9);
            Train::instance->Upgrade();
            ASSERT_TRUE(Train::instance->Unlocked());
        }
        Icon(c.notification).Parent->gameObject().SetActive(false);
        PayAfterIdle(price(c.notification) + c.offset, c.idle);
        if (c.notification == N::TrainUpgrade) Events().CallTrainNotification();  // the train stands at a station
        EXPECT_EQ(Pool().Shown(c.notification), c.raised);
        if (c.idle > NotificationEvents::IdleSeconds) {
            EXPECT_EQ(button(c.notification)->interactable(), c.raised);
        }
    }
}

TEST_F(Notifications, ABoughtStationsUpgradeRaisesTheSameIconAndAStationOfARegionNotBoughtNone) {
    Money(1e9);
    Region(1).CarStation->Upgrade();
    ASSERT_TRUE(Region(1).CarStation->Unlocked());
    PayAfterIdle(Region(1).CarStation->NextUpgradeCost);
    EXPECT_TRUE(Pool().Shown(N::CarStation01Unlock));
    PayAfterIdle(1e12);
    EXPECT_FALSE(Pool().Shown(N::CarStation03Unlock));
    EXPECT_FALSE(Pool().Shown(N::CarStation04Unlock));
}

TEST_F(Notifications, TheIdleClockStartsAgainAtEveryTouchAndTheIncomeTickRaisesAfterIt) {
    Money(ElectricityManagement::instance->NextUpgradeCost * 10);
    zt::Input::SetMouseButton(0, true);
    h.frames(1);
    zt::Input::SetMouseButton(0, false);
    EXPECT_EQ(Events().TimeSinceLastTouch, 0);
    h.advance(9);
    EXPECT_FALSE(Pool().Shown(N::PowerPlant));
    h.advance(3);  // a payment after more than ten untouched seconds
    EXPECT_TRUE(Pool().Shown(N::PowerPlant));
}

TEST_F(Notifications, NothingButFiresWhileSwitchedOffAndTheTrainsNoticeToo) {
    Money(1e9);
    Train::instance->Upgrade();
    Events().SetEnabled(false);
    PayAfterIdle(1e12);
    Events().CallTrainNotification();
    for (N n : {N::PowerPlant, N::TrainUpgrade, N::CarStation01Unlock}) EXPECT_FALSE(Pool().Shown(n));
    Events().CallFireNotification(1);
    EXPECT_TRUE(Pool().Shown(N::FireInRegion01));
    Events().SetEnabled(true);
    Events().TimeSinceLastTouch = 11;
    Events().CallTrainNotification();
    EXPECT_TRUE(Pool().Shown(N::TrainUpgrade));
}

TEST_F(Notifications, TheTrainsIconTakesTheRegionOfEachStationAndLeavesWithTheTrain) {
    Money(1e12);
    Train::instance->Upgrade();
    TrainAnimationTriggers& line = *Train::instance->AnimationTriggers;
    using Phase = TrainAnimationTriggers::Phase;
    h.advanceUntil([&] { return line.CurrentPhase() == Phase::Travelling; }, 200);
    EXPECT_FALSE(Pool().Shown(N::TrainUpgrade));
    Events().TimeSinceLastTouch = 1e6f;  // nobody touches the screen from now on
    h.advanceUntil([&] { return line.CurrentPhase() == Phase::Standing; }, 60);
    const TrainStation* station = Train::instance->CurrentStation;
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(Pool().Shown(N::TrainUpgrade));
    EXPECT_EQ(Icon(N::TrainUpgrade).RegionNumber, station->StationID);
    h.advanceUntil([&] { return line.CurrentPhase() == Phase::Travelling; }, 200);
    EXPECT_FALSE(Pool().Shown(N::TrainUpgrade));
}

TEST_F(Notifications, EachIconFindsItsPlaceOverItsTargetOnItsSwitchOrOffScreen) {
    PayAfterIdle(1e12);
    Events().CallFireNotification(2);
    h.frames(1);
    // The plant: over it at once.
    EXPECT_EQ(Icon(N::PowerPlant).Place(), IconPlace::OverTarget);
    const zt::Vec3 plant = zt::Camera::main()->WorldToScreenPoint(Icon(N::PowerPlant).TargetTransform->position());
    EXPECT_NEAR(TipOnScreen(N::PowerPlant).x, plant.x, 1);
    EXPECT_NEAR(TipOnScreen(N::PowerPlant).y, plant.y, 1);
    // Region 1's station on view: it waits for the camera, then stands over its target.
    EXPECT_EQ(Icon(N::CarStation01Unlock).Place(), IconPlace::Waiting);
    h.advance(Track + 0.05);
    EXPECT_EQ(Icon(N::CarStation01Unlock).Place(), IconPlace::OverTarget);
    const zt::Vec3 station =
        zt::Camera::main()->WorldToScreenPoint(Icon(N::CarStation01Unlock).TargetTransform->position());
    EXPECT_NEAR(TipOnScreen(N::CarStation01Unlock).x, station.x, 1);
    EXPECT_NEAR(TipOnScreen(N::CarStation01Unlock).y, station.y, 1);
    // Region 2's station, a warning elsewhere: parked below the screen, still shown.
    EXPECT_EQ(Icon(N::CarStation02Unlock).Place(), IconPlace::OffScreen);
    EXPECT_LT(TipOnScreen(N::CarStation02Unlock).y, 0);
    EXPECT_TRUE(Pool().Shown(N::CarStation02Unlock));
    // Region 2's fire, an emergency elsewhere: on region 2's switch.
    EXPECT_EQ(Icon(N::FireInRegion02).Place(), IconPlace::OnSwitch);
    const zt::Rect spot = Pool().SwitchSpot(1)->ScreenRect();
    EXPECT_NEAR(TipOnScreen(N::FireInRegion02).x, spot.Center().x, 1);
    EXPECT_NEAR(TipOnScreen(N::FireInRegion02).y, spot.Center().y, 1);
    // Raising it again leaves it where it is.
    Events().CallFireNotification(2);
    EXPECT_EQ(Icon(N::FireInRegion02).Place(), IconPlace::OnSwitch);
    // Over a target near the edge of the view the whole picture stays on the screen.
    Pool().SecurityNotification(100, true);
    h.advance(Track + 0.05);
    for (const NotificationIcon* icon : Pool()._notificationsIcons) {
        if (icon->Place() != IconPlace::OverTarget) continue;
        const zt::Rect r = icon->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, 0) << icon->gameObject().name;
        EXPECT_GE(r.y, 0) << icon->gameObject().name;
        EXPECT_LE(r.x + r.w, zt::Screen::width()) << icon->gameObject().name;
        EXPECT_LE(r.y + r.h, zt::Screen::height()) << icon->gameObject().name;
    }
}

// A warning parked off-screen shows the way with an arrow at the edge of the view, on the line from the
// view's middle towards its target; the arrow goes when the icon's region comes on view or a pop-up opens.
TEST_F(Notifications, AWarningElsewhereGetsAnArrowAtTheEdgePointingTowardsItsTarget) {
    Money(1e9);
    Region(1).CarStation->Upgrade();
    PayAfterIdle(1e12);
    Events().CallFireNotification(2);
    h.frames(1);
    NotificationIcon& elsewhere = Icon(N::CarStation02Unlock);
    ASSERT_EQ(elsewhere.Place(), IconPlace::OffScreen);
    ASSERT_TRUE(elsewhere.ArrowShown());
    for (const NotificationIcon* icon : Pool()._notificationsIcons) {
        if (icon == &elsewhere || icon == &Icon(N::TrainUnlock)) continue;  // the train is bought in region 1
        EXPECT_FALSE(icon->ArrowShown()) << icon->gameObject().name;
    }

    auto arrowCentre = [](const NotificationIcon& icon) { return icon.Arrow->ScreenRect().Center(); };
    const zt::Rect area = Pool().ArrowArea();
    const zt::Rect arrow = elsewhere.Arrow->ScreenRect();
    EXPECT_NEAR(arrowCentre(elsewhere).x, elsewhere.ArrowScreenPosition().x, 1);
    EXPECT_NEAR(arrowCentre(elsewhere).y, elsewhere.ArrowScreenPosition().y, 1);
    EXPECT_GE(arrow.x, area.x - 1);
    EXPECT_LE(arrow.x + arrow.w, area.x + area.w + 1);
    EXPECT_GE(arrow.y, area.y - 1);
    EXPECT_LE(arrow.y + arrow.h, area.y + area.h + 1);
    EXPECT_LE(area.y + area.h, Pool().SwitchSpot(0)->transform().parent()->gameObject().GetComponent<zt::RectTransform>()->ScreenRect().y)
        << "below the region switches";
    const zt::GameObject* zoom = h.find("CameraZoomBTN");
    ASSERT_TRUE(zoom && zoom->activeInHierarchy());
    EXPECT_LE(area.y + area.h, zoom->GetComponent<zt::RectTransform>()->ScreenRect().y) << "below the zoom button too";
    // Region 2 lies to the right: the arrow stands on the right border and points along the line to it.
    const zt::Vec3 target = zt::Camera::main()->WorldToScreenPoint(elsewhere.TargetTransform->position());
    const zt::Vec2 middle = area.Center();
    EXPECT_NEAR(arrow.x + arrow.w, area.x + area.w, 1);
    EXPECT_NEAR(elsewhere.ArrowAngle(), std::atan2(target.y - middle.y, target.x - middle.x), 1e-3);
    EXPECT_NEAR(elsewhere.ArrowPointer->localEulerAngles.z, elsewhere.ArrowAngle() * 180 / 3.14159265f, 0.01f);
    // A tap there reaches the arrow itself (the next test follows it to the region).
    const std::vector<zt::GameObject*> hits = zt::EventSystem::RaycastAll(arrowCentre(elsewhere));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front()->transform().IsChildOf(&elsewhere.Arrow->transform())) << hits.front()->name;

    // Once region 1's station has its icon over it, the arrow keeps off it, sliding along its border,
    // and points from there.
    h.advance(Track + 0.05);
    zt::Scene::Main().PrepareToDraw();  // an arrow is placed for a drawn frame
    ASSERT_EQ(Icon(N::CarStation01Unlock).Place(), IconPlace::OverTarget);
    const zt::Rect here = Icon(N::CarStation01Unlock).Parent->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
    const zt::Rect slid = elsewhere.Arrow->ScreenRect();
    EXPECT_TRUE(slid.x >= here.x + here.w || slid.x + slid.w <= here.x || slid.y >= here.y + here.h || slid.y + slid.h <= here.y);
    EXPECT_NEAR(slid.x + slid.w, area.x + area.w, 1);
    EXPECT_GT(std::fabs(slid.y - arrow.y), arrow.h / 2) << "where it first stood, it covered the icon";
    const zt::Vec2 from = elsewhere.ArrowScreenPosition();
    EXPECT_NEAR(elsewhere.ArrowAngle(), std::atan2(target.y - from.y, target.x - from.x), 1e-3);
    // A pop-up open takes it away with the pictures, and it comes back with them.
    Pool().ConstraintIcons(false);
    h.frames(1);
    EXPECT_FALSE(elsewhere.ArrowShown());
    Pool().ConstraintIcons(true);
    h.frames(1);
    EXPECT_TRUE(elsewhere.ArrowShown());
    // The camera moves on the way to region 2 and the arrow follows; there the icon stands over its target.
    Room().SetCurrentActiveRegion(1);
    EXPECT_FALSE(elsewhere.ArrowShown());
    h.advance(3);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_EQ(elsewhere.Place(), IconPlace::OverTarget);
    EXPECT_FALSE(elsewhere.ArrowShown());
    // Region 1's station is the one elsewhere now: its arrow points left.
    ASSERT_EQ(Icon(N::CarStation01Unlock).Place(), IconPlace::OffScreen);
    EXPECT_TRUE(Icon(N::CarStation01Unlock).ArrowShown());
    EXPECT_GT(std::fabs(Icon(N::CarStation01Unlock).ArrowAngle()), 3.14159265f / 2);
    EXPECT_NEAR(Icon(N::CarStation01Unlock).Arrow->ScreenRect().x, area.x, 1);
    // Hidden, the icon takes its arrow with it.
    Icon(N::CarStation01Unlock).Parent->gameObject().SetActive(false);
    EXPECT_FALSE(Icon(N::CarStation01Unlock).ArrowShown());
}

// A tap on the arrow takes the view to the region it points at, as the region's switch does: the icon
// then stands over its target, the arrow goes, and the other icons keep their pictures (no pop-up opened).
// An arrow pointing at the region on view does nothing.
TEST_F(Notifications, TappingAnArrowTakesTheViewToItsTargetsRegion) {
    Money(1e9);
    Region(1).CarStation->Upgrade();
    PayAfterIdle(1e12);
    Events().CallFireNotification(2);
    h.frames(1);
    NotificationIcon& elsewhere = Icon(N::CarStation02Unlock);
    ASSERT_EQ(elsewhere.Place(), IconPlace::OffScreen);
    ASSERT_TRUE(elsewhere.ArrowShown());
    zt::Scene::Main().PrepareToDraw();
    PressAt(elsewhere.Arrow->ScreenRect().Center());
    EXPECT_EQ(Room().CurrentActiveRegion(), 1);
    EXPECT_FALSE(elsewhere.ArrowShown());
    h.advance(Track + 0.05);
    EXPECT_EQ(elsewhere.Place(), IconPlace::OverTarget);
    EXPECT_TRUE(elsewhere.Parent->gameObject().activeInHierarchy()) << "the icon waits over its target to be tapped";
    for (const zt::Image* picture : Pool().IconsImages) {
        if (picture) {
            EXPECT_TRUE(picture->enabled()) << picture->gameObject().name;
        }
    }
    // Over there, region 1's station has the arrow; the handler alone, for the region on view, keeps the view.
    NotificationIcon& back = Icon(N::CarStation01Unlock);
    ASSERT_TRUE(back.ArrowShown());
    elsewhere.OnArrowClick();
    EXPECT_EQ(Room().CurrentActiveRegion(), 1);
    zt::Scene::Main().PrepareToDraw();
    PressAt(back.Arrow->ScreenRect().Center());
    EXPECT_EQ(Room().CurrentActiveRegion(), 0);
}

// With the whole network on view the icons and the arrows by their targets shrink with the world, to
// half their size at the least, so they leave the billboards beside them free; back in a region's view
// they stand full size again.
TEST_F(Notifications, IconsShrinkWithTheViewOfTheWholeNetwork) {
    Money(1e9);
    Region(1).CarStation->Upgrade();
    Region(2).CarStation->Upgrade();
    PayAfterIdle(1e12);
    h.advance(Track + 0.05);
    NotificationIcon& here = Icon(N::CarStation01Unlock);
    NotificationIcon& elsewhere = Icon(N::CarStation02Unlock);
    ASSERT_EQ(here.Place(), IconPlace::OverTarget);
    ASSERT_TRUE(elsewhere.ArrowShown());
    zt::Scene::Main().PrepareToDraw();
    auto width = [](const NotificationIcon& icon) {
        return icon.Parent->gameObject().GetComponent<zt::RectTransform>()->ScreenRect().w;
    };
    const float full = width(here), arrowFull = elsewhere.Arrow->ScreenRect().w;
    ASSERT_GT(full, 0);
    ASSERT_TRUE(h.press("CameraZoomBTN"));
    h.advance(3);
    ASSERT_EQ(here.Place(), IconPlace::OverTarget);
    const float zoomedOut = width(here);
    EXPECT_LT(zoomedOut, full * 0.9f) << "smaller with the world";
    EXPECT_GE(zoomedOut, full * Balance::NotificationZoomedOutScale - 0.5f) << "still reads";
    ASSERT_TRUE(elsewhere.ArrowShown());
    const zt::Vec3 target = zt::Camera::main()->WorldToScreenPoint(elsewhere.TargetTransform->position());
    const zt::Rect area = Pool().ArrowArea();
    ASSERT_TRUE(target.x > area.x && target.x < area.x + area.w) << "the whole network is on view";
    zt::Scene::Main().PrepareToDraw();  // the arrow is placed as a frame is drawn
    EXPECT_NEAR(elsewhere.Arrow->ScreenRect().w / arrowFull, zoomedOut / full, 0.02f);
    ASSERT_TRUE(h.press("CameraZoomBTN"));
    h.advance(3);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_NEAR(width(here), full, 0.5f);
    EXPECT_NEAR(elsewhere.Arrow->ScreenRect().w, arrowFull, 0.5f);
}

// Two warnings of the same region elsewhere point the same way: their arrows stand side by side along
// the border, never one over the other, each still pointing at its target.
TEST_F(Notifications, TwoArrowsTheSameWaySlideApartAlongTheBorder) {
    Pool().CreateNotification(N::CarStation02Unlock);
    Pool().CreateNotification(N::CarStation02Upgrade);
    h.frames(2);
    NotificationIcon& first = Icon(N::CarStation02Unlock);
    NotificationIcon& second = Icon(N::CarStation02Upgrade);
    ASSERT_EQ(first.Place(), IconPlace::OffScreen);
    ASSERT_EQ(second.Place(), IconPlace::OffScreen);
    ASSERT_TRUE(first.ArrowShown());
    ASSERT_TRUE(second.ArrowShown());
    const zt::Rect a = first.Arrow->ScreenRect(), b = second.Arrow->ScreenRect();
    EXPECT_TRUE(a.x >= b.x + b.w - 0.5f || b.x >= a.x + a.w - 0.5f || a.y >= b.y + b.h - 0.5f || b.y >= a.y + a.h - 0.5f)
        << "one at " << a.x << "," << a.y << " the other at " << b.x << "," << b.y;
    const zt::Rect area = Pool().ArrowArea();
    const zt::Vec3 target = zt::Camera::main()->WorldToScreenPoint(second.TargetTransform->position());
    for (const NotificationIcon* icon : {&first, &second}) {
        const zt::Rect r = icon->Arrow->ScreenRect();
        EXPECT_NEAR(r.x + r.w, area.x + area.w, 1) << "on the right border, towards region 2";
        EXPECT_GE(r.y, area.y - 1);
        EXPECT_LE(r.y + r.h, area.y + area.h + 1);
        const zt::Vec2 at = icon->ArrowScreenPosition();
        EXPECT_NEAR(icon->ArrowAngle(), std::atan2(target.y - at.y, target.x - at.x), 1e-3);
    }
    // They stay apart frame after frame.
    h.frames(5);
    EXPECT_NEAR(first.Arrow->ScreenRect().y, a.y, 0.5f);
    EXPECT_NEAR(second.Arrow->ScreenRect().y, b.y, 0.5f);
}

// Many warnings elsewhere pointing nearly the same way, towards a corner of the view: their arrows line
// up along the border from the corner, each clear of every other and inside the arrows' area, however
// many steps along it the last one has to go; once the border is full, along the border round the corner.
TEST(NotificationArrow, ManyArrowsTheSameWayNeverLieOneOverAnother) {
    const N warnings[] = {N::TrainUnlock,         N::TrainUpgrade,         N::CarStation01Unlock, N::CarStation02Unlock,
                          N::CarStation03Unlock,  N::CarStation04Unlock,   N::CarStation01Upgrade, N::CarStation02Upgrade,
                          N::CarStation03Upgrade, N::CarStation04Upgrade};
    struct Case {
        int width, height;
        const char* corner;
        zt::Vec2 direction;  // from the view's middle, towards the targets
        int count;
    };
    // Upright, a side border holds ten arrows; sideways at 1280x720 five, and the rest go round the corner.
    for (const Case& c : {Case{540, 960, "top right", {1, 0.45f}, 6}, Case{540, 960, "bottom right", {1, -0.7f}, 8},
                          Case{540, 960, "bottom right", {1, -0.7f}, 10}, Case{540, 960, "bottom left", {-1, -0.7f}, 10},
                          Case{1280, 720, "bottom right", {1, -0.3f}, 8}, Case{1280, 720, "top right", {1, 0.3f}, 10}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + c.corner + ", " + std::to_string(c.count) + " arrows");
        Harness::Options options = Harness::WithoutScene();
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        Harness h{options};
        ReturningPlayerWithTwoRegions(h, 0);
        Money(0);
        h.frames(2);
        for (NotificationIcon* icon : Pool()._notificationsIcons) icon->Parent->gameObject().SetActive(false);
        zt::Camera& camera = *zt::Camera::main();
        const zt::Rect area = Pool().ArrowArea();
        const zt::Vec3 middle{area.x + area.w / 2, area.y + area.h / 2, camera.WorldToScreenPoint({0, 0, 0}).z};
        std::vector<NotificationIcon*> shown;
        for (int i = 0; i < c.count; ++i) {
            NotificationIcon& icon = Icon(warnings[i]);
            // Far beyond the corner, a little apart from one another.
            const float spread = 1 + 0.01f * static_cast<float>(i);
            const zt::Vec3 screen{middle.x + c.direction.x * 4000, middle.y + c.direction.y * 4000 * spread, middle.z};
            zt::GameObject& point = zt::Scene::Main().CreateObject("FarAway");
            point.transform().localPosition = camera.ScreenToWorldPoint(screen);
            icon.TargetTransform = &point.transform();
            icon.RegionNumber = 1;  // region 2, not on view
            Pool().CreateNotification(warnings[i]);
            shown.push_back(&icon);
        }
        h.frames(2);
        zt::Scene::Main().PrepareToDraw();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ASSERT_EQ(shown[i]->Place(), IconPlace::OffScreen);
            ASSERT_TRUE(shown[i]->ArrowShown());
            const zt::Rect a = shown[i]->Arrow->ScreenRect();
            EXPECT_GE(a.x, area.x - 1);
            EXPECT_GE(a.y, area.y - 1);
            EXPECT_LE(a.x + a.w, area.x + area.w + 1);
            EXPECT_LE(a.y + a.h, area.y + area.h + 1);
            for (std::size_t j = 0; j < i; ++j) {
                const zt::Rect b = shown[j]->Arrow->ScreenRect();
                EXPECT_TRUE(a.x >= b.x + b.w - 0.5f || b.x >= a.x + a.w - 0.5f || a.y >= b.y + b.h - 0.5f || b.y >= a.y + a.h - 0.5f)
                    << "arrow " << i << " at " << a.x << "," << a.y << " lies over arrow " << j << " at " << b.x << "," << b.y;
            }
        }
    }
}

// An icon over a target right under a region switch that can be pressed comes down below the switch,
// so that a tap on the switch reaches it; a switch of a region not yet bought may be covered.
TEST_F(Notifications, AnIconOverItsTargetLeavesUsableRegionSwitchesFree) {
    zt::Camera& camera = *zt::Camera::main();
    zt::GameObject& point = zt::Scene::Main().CreateObject("UnderTheSwitch");
    NotificationIcon& plant = Icon(N::PowerPlant);
    plant.TargetTransform = &point.transform();
    struct Case {
        int region;  // whose switch the target stands under
        bool usable;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.region);
        const zt::Rect button = Pool().SwitchSpot(c.region)->transform().parent()->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
        ASSERT_EQ(Pool().SwitchSpot(c.region)->transform().parent()->gameObject().GetComponent<zt::Button>()->interactable(), c.usable);
        const zt::Vec3 screen{button.Center().x, button.y - 20, camera.WorldToScreenPoint({0, 0, 0}).z};
        point.transform().localPosition = camera.ScreenToWorldPoint(screen);
        plant.Parent->gameObject().SetActive(false);
        Pool().CreateNotification(N::PowerPlant);
        const zt::Rect icon = plant.Parent->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
        const float bob = Balance::NotificationBobHeight * plant.Parent->gameObject().GetComponent<zt::RectTransform>()->canvas()->scaleFactor();
        EXPECT_NEAR(icon.x + icon.w / 2, screen.x, 1);
        if (c.usable) {
            EXPECT_LE(icon.y + icon.h + bob, button.y + 0.5f);
        } else {
            EXPECT_NEAR(icon.y, screen.y, 1) << "its point stays on the target";
        }
    }
}

// The switches are measured once for a layout: a turn of the screen lays the HUD out again and they are
// found in their new places at once, while whether one can be pressed is asked afresh every time.
TEST_F(Notifications, TheSwitchesAreMeasuredAgainWhenTheHudIsLaidOutAgain) {
    auto measured = [] {
        std::vector<zt::Rect> out;
        for (int r = 0; r < Balance::Regions; ++r)
            if (zt::Transform* button = Pool().SwitchSpot(r)->transform().parent())
                if (button->gameObject().activeInHierarchy())
                    out.push_back(button->gameObject().GetComponent<zt::RectTransform>()->ScreenRect());
        return out;
    };
    ASSERT_FALSE(Pool().SwitchesInColumn());
    EXPECT_EQ(Pool().SwitchRects(), measured());
    zt::Button& second = *Pool().SwitchSpot(1)->transform().parent()->gameObject().GetComponent<zt::Button>();
    ASSERT_TRUE(second.interactable());
    const std::size_t usable = Pool().SwitchRects(true).size();
    second.SetInteractable(false);
    EXPECT_EQ(Pool().SwitchRects(true).size(), usable - 1);
    second.SetInteractable(true);
    EXPECT_EQ(Pool().SwitchRects(true).size(), usable);

    zt::Screen::Set(1600, 720);
    h.frames(1);
    EXPECT_TRUE(Pool().SwitchesInColumn());
    EXPECT_EQ(Pool().SwitchRects(), measured());
    zt::Screen::Set(1080, 1920);
    h.frames(1);
    EXPECT_FALSE(Pool().SwitchesInColumn());
    EXPECT_EQ(Pool().SwitchRects(), measured());
}

// A shown icon bobs gently over its holder, within its height and about once a second, while the
// holder's point stays on the target. The bob is a look: it moves for drawn frames.
TEST_F(Notifications, AShownIconBobsWhileItsPointStaysPut) {
    Pool().CreateNotification(N::PowerPlant);
    const zt::Vec2 tip = TipOnScreen(N::PowerPlant);
    auto* picture = Icon(N::PowerPlant).gameObject().GetComponent<zt::RectTransform>();
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame < 45; ++frame) {  // a second and a half
        h.frames(1);
        zt::Scene::Main().PrepareToDraw();
        low = std::min(low, picture->anchoredPosition.y);
        high = std::max(high, picture->anchoredPosition.y);
    }
    EXPECT_GE(low, -0.01f);
    EXPECT_LE(high, Balance::NotificationBobHeight + 0.01f);
    EXPECT_GT(high - low, Balance::NotificationBobHeight * 0.9f);
    EXPECT_NEAR(TipOnScreen(N::PowerPlant).x, tip.x, 1);
    EXPECT_NEAR(TipOnScreen(N::PowerPlant).y, tip.y, 1);
}

TEST_F(Notifications, IconsOverTheirTargetsFollowTheViewToTheNextRegion) {
    Events().CallFireNotification(2);
    Room().SetCurrentActiveRegion(1);
    EXPECT_EQ(Icon(N::FireInRegion02).Place(), IconPlace::Waiting);
    h.advance(3);  // the camera has glided to region 2 and the icon has followed
    EXPECT_EQ(Icon(N::FireInRegion02).Place(), IconPlace::OverTarget);
    const zt::Vec3 substation = zt::Camera::main()->WorldToScreenPoint(Icon(N::FireInRegion02).TargetTransform->position());
    EXPECT_NEAR(TipOnScreen(N::FireInRegion02).x, substation.x, 1);
    EXPECT_NEAR(TipOnScreen(N::FireInRegion02).y, substation.y, 1);
}

// An icon over a target that stands still in a still view is not moved again; it follows as soon as the
// target moves, and a holder moved by anything else is put back at the next step.
TEST_F(Notifications, AnIconFollowsATargetThatMovesAndComesBackWhereItBelongs) {
    zt::GameObject& point = zt::Scene::Main().CreateObject("MovingTarget");
    point.transform().localPosition = Icon(N::PowerPlant).TargetTransform->position();
    NotificationIcon& plant = Icon(N::PowerPlant);
    plant.TargetTransform = &point.transform();
    Pool().CreateNotification(N::PowerPlant);
    h.advance(Track + 0.05);
    const zt::Vec2 before = TipOnScreen(N::PowerPlant);
    auto targetOnScreen = [&] { return zt::Camera::main()->WorldToScreenPoint(point.transform().position()); };
    EXPECT_NEAR(before.x, targetOnScreen().x, 1);

    point.transform().localPosition = point.transform().localPosition + zt::Vec3{1, -1, 0};
    h.advance(Track);
    EXPECT_NEAR(TipOnScreen(N::PowerPlant).x, targetOnScreen().x, 1);
    EXPECT_NEAR(TipOnScreen(N::PowerPlant).y, targetOnScreen().y, 1);
    EXPECT_GT(std::fabs(TipOnScreen(N::PowerPlant).x - before.x), 10) << "it moved with the target";

    auto* holder = plant.Parent->gameObject().GetComponent<zt::RectTransform>();
    const zt::Vec2 placed = holder->anchoredPosition;
    holder->anchoredPosition.x += 200;
    h.advance(Track);
    EXPECT_NEAR(holder->anchoredPosition.x, placed.x, 0.01f);
    EXPECT_NEAR(holder->anchoredPosition.y, placed.y, 0.01f);
}

TEST_F(Notifications, QuickSwitchesLeaveOneFollowingChain) {
    Events().CallFireNotification(1);
    for (int i = 0; i < 10; ++i) {
        Room().SetCurrentActiveRegion(i % 2);  // region 1, region 2, ... ending on region 2
        h.frames(1);
    }
    Room().SetCurrentActiveRegion(0);
    const int before = Icon(N::FireInRegion01).TrackedPlacements();
    h.advance(3 * Track + 0.05);
    EXPECT_EQ(Icon(N::FireInRegion01).TrackedPlacements() - before, 3);
}

// The lesson on alarms in other regions opens a moment after the icon lands on the switch, once, and
// only while the icon still sits there.
TEST_F(Notifications, TheRegionAlarmLessonOpensOneAndAHalfSecondsAfterTheIconReachesTheSwitch) {
    auto asked = [] {
        int n = 0;
        for (const TutorialFlow::Request& r : TutorialFlow::instance->RequestedTutorials)
            n += r.name == TutorialName::RegionsAlarm;
        return n;
    };
    struct Case {
        const char* what;
        bool passedBefore;
        bool switchAway;  // the player goes to the burning region before the lesson opens
        int expected;
    };
    // The lesson that opens ends the table: its panel stays on screen.
    for (const Case& c : {Case{"the lesson already seen", true, false, 0}, Case{"the player went there at once", false, true, 0},
                          Case{"a first alarm", false, false, 1}}) {
        SCOPED_TRACE(c.what);
        zt::Preferences::SetInt(StringKeys::TUTORIAL_PASSED_MIND_REGION, c.passedBefore ? 1 : 0);
        Room().SetCurrentActiveRegion(0);
        h.frames(1);
        const int before = asked();
        Events().CallFireNotification(2);
        ASSERT_EQ(Icon(N::FireInRegion02).Place(), IconPlace::OnSwitch);
        h.advance(1.4);
        EXPECT_EQ(asked(), before);
        if (c.switchAway) Room().SetCurrentActiveRegion(1);
        h.advance(0.2);
        EXPECT_EQ(asked() - before, c.expected);
        if (c.expected) {
            EXPECT_EQ(TutorialFlow::instance->StartedTutorials.back(), TutorialName::RegionsAlarm);
        }
        h.advance(2);
        EXPECT_EQ(asked() - before, c.expected) << "asked once";
        Icon(N::FireInRegion02).Parent->gameObject().SetActive(false);
    }
}

TEST_F(Notifications, AClickOnASwitchMovesTheViewAClickOverTheTargetOpensItsPanel) {
    Events().CallFireNotification(2);
    h.frames(1);
    zt::GameObject& fireIcon = Icon(N::FireInRegion02).gameObject();
    PressAt(Centre(fireIcon));
    EXPECT_EQ(Room().CurrentActiveRegion(), 1);
    EXPECT_TRUE(Pool().Shown(N::FireInRegion02));
    EXPECT_TRUE(fireIcon.GetComponent<zt::Image>()->enabled());  // only switched: the icons stay
    h.advance(3);
    ASSERT_EQ(Icon(N::FireInRegion02).Place(), IconPlace::OverTarget);
    PressAt(Centre(fireIcon));
    zt::GameObject* panel = Icon(N::FireInRegion02).TargetCanvas;
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_FALSE(Pool().Shown(N::FireInRegion02));
    for (zt::Image* image : Pool().IconsImages) EXPECT_FALSE(image->enabled());
    // With no money the repair's button is off, and the pop-up says how much is missing.
    h.frames(1);
    zt::Scene::Main().PrepareToDraw();
    zt::GameObject* shortfall = panel->FindDescendant("Shortfall");
    ASSERT_NE(shortfall, nullptr);
    EXPECT_EQ(shortfall->GetComponent<zt::Text>()->text.rfind("Need ", 0), 0u) << shortfall->GetComponent<zt::Text>()->text;
    // Every icon's holder has its sparkles, and they go with the pictures.
    EXPECT_EQ(Pool().Effects.size(), Pool()._notificationsIcons.size());
    for (zt::ParticleSystem* sparkles : Pool().Effects) EXPECT_FALSE(sparkles->enabled());
}

TEST_F(Notifications, APanelStaysOpenThroughPressesOnItsButtonsAndClosesOnAPressOutside) {
    Money(1e9);
    Region(1).CarStation->Upgrade();
    PayAfterIdle(1e9);
    h.advance(Track + 0.05);
    PressAt(Centre(Icon(N::CarStation01Unlock).gameObject()));
    zt::GameObject& panel = *Icon(N::CarStation01Unlock).TargetCanvas;
    ASSERT_TRUE(panel.activeInHierarchy());
    // Its buy button, which is not the first button of the panel (the close button is).
    zt::Button* buy = Region(1).CarStation->UpgradeBtn_Notif;
    ASSERT_NE(panel.GetComponentInChildren<zt::Button>(true), buy);
    const int level = Region(1).CarStation->CurrentUpgradeLevel;
    PressAt(Centre(buy->gameObject()));
    EXPECT_EQ(Region(1).CarStation->CurrentUpgradeLevel, level + 1);
    EXPECT_TRUE(panel.activeInHierarchy());
    // A press on the panel's own background keeps it too; one on the world closes it.
    const zt::Rect card = panel.GetComponent<zt::RectTransform>()->ScreenRect();
    PressAt({card.x + 20, card.y + card.h / 2});
    EXPECT_TRUE(panel.activeInHierarchy());
    PressAt({card.Center().x, card.y - 60});
    EXPECT_FALSE(panel.activeInHierarchy());
    for (zt::Image* image : Pool().IconsImages) EXPECT_TRUE(image->enabled());
    for (zt::ParticleSystem* sparkles : Pool().Effects) EXPECT_TRUE(sparkles->enabled());
}

// The keyboard reaches a notification's pop-up as the pointer does: Tab rings its buttons first, Enter
// presses the ringed one and keeps it open, Esc closes it and brings the icons back.
TEST_F(Notifications, TheKeyboardUsesAPopUpAndEscClosesIt) {
    auto key = [this](zt::KeyCode k) {
        zt::Input::SetKey(k, true);
        h.frames(1);
        zt::Input::SetKey(k, false);
        h.frames(1);
    };
    Money(1e9);
    Region(1).CarStation->Upgrade();
    PayAfterIdle(1e9);
    h.advance(Track + 0.05);
    // Enter on the ringed icon opens its pop-up, as a tap on it does.
    zt::Button* iconButton = Icon(N::CarStation01Unlock).Button;
    for (int i = 0; i < 40 && UIKeyboardFocus::instance->Focused() != iconButton; ++i) key(zt::KeyCode::Tab);
    ASSERT_EQ(UIKeyboardFocus::instance->Focused(), iconButton);
    key(zt::KeyCode::Return);
    zt::GameObject& panel = *Icon(N::CarStation01Unlock).TargetCanvas;
    ASSERT_TRUE(panel.activeInHierarchy());
    for (zt::Image* image : Pool().IconsImages) EXPECT_FALSE(image->enabled());

    zt::Button* buy = Region(1).CarStation->UpgradeBtn_Notif;
    for (int i = 0; i < 6 && UIKeyboardFocus::instance->Focused() != buy; ++i) key(zt::KeyCode::Tab);
    ASSERT_EQ(UIKeyboardFocus::instance->Focused(), buy) << "the pop-up's buttons come first";
    const int level = Region(1).CarStation->CurrentUpgradeLevel;
    key(zt::KeyCode::Return);
    EXPECT_EQ(Region(1).CarStation->CurrentUpgradeLevel, level + 1);
    EXPECT_TRUE(panel.activeInHierarchy());

    key(zt::KeyCode::Escape);
    EXPECT_FALSE(panel.activeInHierarchy());
    for (zt::Image* image : Pool().IconsImages) EXPECT_TRUE(image->enabled());
    // Esc with a fire's pop-up open over the upgrade panel closes both.
    Events().CallFireNotification(1);
    h.advance(Track + 0.05);
    PressAt(Centre(Icon(N::FireInRegion01).gameObject()));
    ASSERT_TRUE(Icon(N::FireInRegion01).TargetCanvas->activeInHierarchy());
    UIManager::instance->OpenCloseUpgradePanel();
    ASSERT_TRUE(h.shown("UpgradePanel"));
    key(zt::KeyCode::Escape);
    EXPECT_FALSE(Icon(N::FireInRegion01).TargetCanvas->activeInHierarchy());
    EXPECT_FALSE(h.shown("UpgradePanel"));
}

// A region's number key is its switch: with a notification's pop-up open, it closes the pop-up and
// brings the icons back as a tap on the switch does, and the view moves there.
TEST_F(Notifications, ARegionsKeyClosesAnOpenPopUpAsItsSwitchDoes) {
    Money(1e9);
    Region(1).CarStation->Upgrade();
    PayAfterIdle(1e9);
    h.advance(Track + 0.05);
    zt::GameObject& panel = *Icon(N::CarStation01Unlock).TargetCanvas;
    const zt::KeyCode keys[] = {zt::KeyCode::Alpha2, zt::KeyCode::Alpha1};
    for (bool byKey : {true, false}) {
        for (int step = 0; step < 2; ++step) {  // away to region 2 and back to region 1
            const int to = step == 0 ? 1 : 0;
            panel.SetActive(true);
            Pool().ConstraintIcons(false);
            h.frames(1);
            ASSERT_TRUE(panel.activeInHierarchy());
            if (byKey) {
                zt::Input::SetKey(keys[step], true);
                h.frames(1);
                zt::Input::SetKey(keys[step], false);
                h.frames(1);
            } else {
                PressAt(Centre(Pool().SwitchSpot(to)->transform().parent()->gameObject()));
            }
            EXPECT_EQ(Room().CurrentActiveRegion(), to) << (byKey ? "key" : "switch");
            EXPECT_FALSE(panel.activeInHierarchy()) << (byKey ? "key" : "switch");
            for (zt::Image* image : Pool().IconsImages) EXPECT_TRUE(image->enabled()) << (byKey ? "key" : "switch");
        }
    }
}

TEST_F(Notifications, NoIconIsRaisedWhileItsPanelIsOpenButASecurityOneIs) {
    Icon(N::PowerPlant).TargetCanvas->SetActive(true);
    Pool().CreateNotification(N::PowerPlant);
    EXPECT_FALSE(Pool().Shown(N::PowerPlant));
    Icon(N::Pole0101Security).TargetCanvas->SetActive(true);
    Pool().SecurityNotification(101, true);
    EXPECT_TRUE(Pool().Shown(N::Pole0101Security));
    for (int wrong : {99, 105, 500}) Pool().SecurityNotification(wrong, true);
    int shown = 0;
    for (NotificationIcon* icon : Pool()._notificationsIcons) shown += icon->Parent->gameObject().activeSelf();
    EXPECT_EQ(shown, 1);
    const zt::Vec2 at = TipOnScreen(N::Pole0101Security);
    Pool().SecurityNotification(101, false);
    EXPECT_FALSE(Pool().Shown(N::Pole0101Security));
    EXPECT_EQ(TipOnScreen(N::Pole0101Security).x, at.x);  // hidden where it stood
    // Poles that the world does not have get no icon, and raising them does nothing.
    EXPECT_EQ(Pool().Icon(N::Pole0104Security), nullptr);
    Pool().SecurityNotification(104, true);
}

TEST_F(Notifications, ARobberyShowsItsPolesIconUntilTheThiefIsChasedAndARepairHidesTheFire) {
    SubPole& pole = *h.find("Pole0101")->GetComponent<SubPole>();
    Region(1).SetCurrentIncome(10'000);
    pole.GetRobbed(1);
    h.advance(Balance::ThiefArriveSeconds + 0.2);
    ASSERT_TRUE(pole.BeingRobbed());
    EXPECT_TRUE(Pool().Shown(N::Pole0101Security));
    pole.StopRobberyOnTouch(pole.TotalRobbedAmount());
    EXPECT_FALSE(Pool().Shown(N::Pole0101Security));

    ASSERT_TRUE(DebugActions::SetFire(2));
    EXPECT_TRUE(Pool().Shown(N::FireInRegion02));
    Region(2).RepairCables();
    EXPECT_FALSE(Pool().Shown(N::FireInRegion02));
}

TEST_F(Notifications, TheLampsFollowFiresEmergenciesAndWarnings) {
    struct Case {
        bool fire, emergency, warning;
        ColorStatus expected;
    };
    for (const Case& c : {Case{false, false, false, ColorStatus::Green}, Case{false, false, true, ColorStatus::Yellow},
                          Case{false, true, false, ColorStatus::Red}, Case{false, true, true, ColorStatus::Red},
                          Case{true, false, false, ColorStatus::Red}, Case{true, false, true, ColorStatus::Red},
                          Case{true, true, false, ColorStatus::Red}, Case{true, true, true, ColorStatus::Red}}) {
        SCOPED_TRACE(std::to_string(c.fire) + std::to_string(c.emergency) + std::to_string(c.warning));
        Region(2).OnFire = c.fire;  // burning with no icon shown: the lamps still see it
        Icon(N::Pole0201Security).Parent->gameObject().SetActive(c.emergency);
        Icon(N::CarStation02Unlock).Parent->gameObject().SetActive(c.warning);
        h.frames(1);
        EXPECT_EQ(Lamps().PlayerColorStatus(), c.expected);
        EXPECT_TRUE(Lamps().Lit(c.expected));
    }
    Region(2).OnFire = false;
}

TEST_F(Notifications, RedKeepsItsRhythmAndGreenStopsItAtOnce) {
    Icon(N::Pole0201Security).Parent->gameObject().SetActive(true);
    h.frames(1);
    ASSERT_TRUE(Lamps().Lit(ColorStatus::Red));
    // Set every frame, the red lamp still blinks: lit half a second, dark a third.
    h.advance(Balance::StatusLampOnSeconds + 0.05);
    EXPECT_FALSE(Lamps().Lit(ColorStatus::Red));
    zt::Scene::Main().PrepareToDraw();  // the glow follows the blink in a drawn frame
    EXPECT_FALSE(Lamps()._redEffect->enabled());
    h.advance(Balance::StatusLampOffSeconds);
    EXPECT_TRUE(Lamps().Lit(ColorStatus::Red));
    zt::Scene::Main().PrepareToDraw();
    EXPECT_TRUE(Lamps()._redEffect->enabled());
    for (bool litWhenCleared : {true, false}) {
        Icon(N::Pole0201Security).Parent->gameObject().SetActive(true);
        h.frames(1);
        if (!litWhenCleared) h.advance(Balance::StatusLampOnSeconds + 0.05);
        Icon(N::Pole0201Security).Parent->gameObject().SetActive(false);
        h.frames(1);
        EXPECT_TRUE(Lamps().Lit(ColorStatus::Green));
        EXPECT_FALSE(Lamps().Lit(ColorStatus::Red));
        h.advance(1);
        EXPECT_TRUE(Lamps().Lit(ColorStatus::Green));
        zt::Scene::Main().PrepareToDraw();
        EXPECT_TRUE(Lamps()._greenEffect->enabled());
        EXPECT_FALSE(Lamps()._redEffect->enabled());
        EXPECT_FALSE(Lamps()._yellowEffect->enabled());
    }
}

// While the boost runs, every bought car station's lamp flashes, whichever region is on view, in double
// flashes one after the other (lit 0.4 s, dark 0.2 s, lit 0.2 s); a train station's flashes only while
// the train stands there.
TEST_F(Notifications, TheBuildingLampsFlashWithTheBoostWhereverTheyStand) {
    Money(1e12);
    Region(1).CarStation->Upgrade();
    Region(2).CarStation->Upgrade();
    Train::instance->Upgrade();
    h.advance(1);
    ASSERT_TRUE(Region(1).trainStation->Lamp->canBlink);  // the train stands in region 1
    ASSERT_FALSE(Region(2).trainStation->Lamp->canBlink);
    struct Seen {
        UISelectionLamp* lamp;
        bool flashes;
        int litFrames = 0;
    };
    std::vector<Seen> lamps = {{Region(1).CarStation->Lamp, true}, {Region(2).CarStation->Lamp, true},
                               {Region(1).trainStation->Lamp, true}, {Region(2).trainStation->Lamp, false}};
    for (int frame = 0; frame < 24; ++frame) {  // 0.8 s of tapping, one tap a frame
        h.get<UIPowerTap>()->OnUIBoostHandle();
        h.frames(1);
        zt::Scene::Main().PrepareToDraw();  // a drawn frame shows the glow of the lit lamps only
        for (Seen& s : lamps) {
            s.litFrames += s.lamp->On;
            ASSERT_TRUE(s.lamp->Effects);
            EXPECT_EQ(s.lamp->Effects->activeSelf(), s.lamp->On);
        }
    }
    ASSERT_TRUE(PowerBoostManager::instance->ExtraPowerInCircuit());
    for (const Seen& s : lamps) {
        SCOPED_TRACE(s.lamp->ID);
        // A double flash is lit 0.6 s of every 0.8 s.
        if (s.flashes) {
            EXPECT_NEAR(s.litFrames, 18, 2);
        } else {
            EXPECT_EQ(s.litFrames, 0);
        }
    }
}

TEST(NotificationLamps, TheGreenLampIsLitFromTheFirstFrame) {
    Harness h;
    h.frames(1);
    EXPECT_EQ(Lamps().PlayerColorStatus(), ColorStatus::Green);
    EXPECT_TRUE(Lamps().Lit(ColorStatus::Green));
    EXPECT_TRUE(Lamps()._greenEffect->enabled());
}


// A restored game lights its lamps at once: green for a calm network, red for one saved burning.
TEST(NotificationLamps, ARestoredGameLightsTheLampOfItsStatusFromTheFirstFrame) {
    for (bool burning : {false, true}) {
        SCOPED_TRACE(burning ? "saved burning" : "saved calm");
        Harness h{Harness::WithoutScene()};
        Data saved = RegionOneSave();
        saved.OnFireRegion01 = burning;
        LoadLaterGame(h, saved);
        const ColorStatus expected = burning ? ColorStatus::Red : ColorStatus::Green;
        EXPECT_EQ(Lamps().PlayerColorStatus(), expected);
        for (ColorStatus other : {ColorStatus::Green, ColorStatus::Yellow, ColorStatus::Red})
            EXPECT_EQ(Lamps().Lit(other), other == expected);
    }
}

// On a wide screen (1600x720) the next region's station is in the view: the arrow stands by it
// (above it where the view leaves room), pointing at it.
TEST(NotificationArrow, ATargetInTheViewHasTheArrowJustAboveItPointingAtIt) {
    Harness::Options options = Harness::WithoutScene();
    options.screenWidth = 1600;
    options.screenHeight = 720;
    Harness h{options};
    ReturningPlayerWithTwoRegions(h, 0);
    h.advance(2);
    Events().TimeSinceLastTouch = 20;
    Money(1e12);
    h.frames(1);
    const NotificationIcon& elsewhere = Icon(N::CarStation02Unlock);
    ASSERT_EQ(elsewhere.Place(), IconPlace::OffScreen);
    ASSERT_TRUE(elsewhere.ArrowShown());
    const zt::Rect area = Pool().ArrowArea();
    const zt::Vec3 target = zt::Camera::main()->WorldToScreenPoint(elsewhere.TargetTransform->position());
    ASSERT_TRUE(target.x > area.x && target.x < area.x + area.w && target.y > area.y && target.y < area.y + area.h);
    const zt::Rect arrow = elsewhere.Arrow->ScreenRect();
    EXPECT_LE(arrow.x + arrow.w, area.x + area.w + 1);
    EXPECT_LE(arrow.y + arrow.h, area.y + area.h + 1);
    const zt::Vec2 at = elsewhere.ArrowScreenPosition();
    EXPECT_LT(std::hypot(target.x - at.x, target.y - at.y), arrow.h * 1.5f) << "near its target";
    EXPECT_NEAR(elsewhere.ArrowAngle(), std::atan2(target.y - at.y, target.x - at.x), 1e-3);

    // The switches stand in a column here: an alarm elsewhere waits right beside its switch, on its
    // foot, and covers none of them.
    ASSERT_TRUE(Pool().SwitchesInColumn());
    Events().CallFireNotification(2);
    ASSERT_EQ(Icon(N::FireInRegion02).Place(), IconPlace::OnSwitch);
    const zt::Rect fire = Icon(N::FireInRegion02).Parent->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
    const zt::Rect own = Pool().SwitchRects()[1];
    EXPECT_GE(fire.x, own.x + own.w);
    EXPECT_NEAR(fire.y, own.y, 1);
    for (const zt::Rect& r : Pool().SwitchRects())
        EXPECT_TRUE(fire.x >= r.x + r.w || fire.y >= r.y + r.h || fire.y + fire.h <= r.y);
}

// On a wide screen, with region 1 out of the view, the plant's icon stands at the left edge of the view
// right of the column of switches, and so do region 1's alarms waiting beside its switch: the plant's
// icon keeps right of them, never on top of them.
TEST(NotificationIcon, ThePlantsIconKeepsClearOfTheAlarmsWaitingBesideTheSwitches) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1000, 900}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Harness::Options options = Harness::WithoutScene();
        options.screenWidth = width;
        options.screenHeight = height;
        Harness h{options};
        ReturningPlayerWithTwoRegions(h, 1);
        h.advance(3);
        ASSERT_TRUE(Pool().SwitchesInColumn());
        Pool().CreateNotification(N::PowerPlant);
        Events().CallFireNotification(1);
        Pool().SecurityNotification(100, true);
        h.advance(Track + 0.05);
        const NotificationIcon& plant = Icon(N::PowerPlant);
        ASSERT_EQ(plant.Place(), IconPlace::OverTarget);
        const zt::Rect own = plant.Parent->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
        for (const N alarm : {N::FireInRegion01, N::Pole0100Security}) {
            ASSERT_EQ(Icon(alarm).Place(), IconPlace::OnSwitch);
            const zt::Rect r = Icon(alarm).Parent->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
            EXPECT_TRUE(own.x >= r.x + r.w - 0.5f || own.y >= r.y + r.h - 0.5f || own.y + own.h <= r.y + 0.5f)
                << "the plant's icon at " << own.x << "," << own.y << " lies over " << ::Notifications::NameOf(alarm) << " at " << r.x << "," << r.y;
        }
    }
}

// An icon over its target covers about as much of the world on a wide or square screen, which draws a
// region smaller against the HUD, as on an upright phone: it shrinks with the world there, as the
// billboards do, to three quarters of its size at the least, still a badge a finger hits.
TEST(NotificationIcon, AnIconOverItsTargetShrinksWithTheWorldOnAWideScreen) {
    struct Seen {
        float iconWidth;      // canvas units
        float unitsPerWorld;  // canvas units a world unit takes in the region's view
        float dp;             // the icon's short side, in dp
    };
    auto measure = [](int width, int height) {
        Harness::Options options = Harness::WithoutScene();
        options.screenWidth = width;
        options.screenHeight = height;
        Harness h{options};
        ReturningPlayerWithTwoRegions(h, 0);
        h.advance(2);
        Pool().CreateNotification(N::CarStation01Unlock);
        h.advance(Track + 0.05);
        zt::Scene::Main().PrepareToDraw();
        const NotificationIcon& icon = Icon(N::CarStation01Unlock);
        EXPECT_EQ(icon.Place(), IconPlace::OverTarget);
        const auto* holder = icon.Parent->gameObject().GetComponent<zt::RectTransform>();
        const zt::Rect own = holder->ScreenRect();
        const float scale = holder->canvas()->scaleFactor();
        const zt::Camera& cam = *zt::Camera::main();
        const zt::Vec3 a = cam.WorldToScreenPoint({0, 0, 0}), b = cam.WorldToScreenPoint({1, 0, 0});
        const float density = width < height ? width / 540.f : 1.f;
        return Seen{own.w / scale, (b.x - a.x) / scale, std::min(own.w, own.h) / density};
    };
    const Seen upright = measure(540, 960);
    EXPECT_GE(upright.dp, 48.f);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1000, 900}, std::pair{1200, 1200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const Seen wide = measure(width, height);
        const float world = wide.unitsPerWorld / upright.unitsPerWorld;
        ASSERT_LT(world, 0.9f) << "this shape draws the world smaller against the HUD";
        EXPECT_NEAR(wide.iconWidth, upright.iconWidth * std::max(world, Balance::SmallestWorldLabelScale), 1);
        EXPECT_GE(wide.dp, 48.f) << "still a badge to tap";
    }
}

// On a wide screen the BOOST button stands at the right edge of the view: arrows on that border towards
// targets at its height slide along the border past it instead of hiding under it.
TEST(NotificationArrow, ArrowsOnTheRightBorderKeepClearOfTheBoostButton) {
    const N warnings[] = {N::CarStation02Unlock, N::CarStation03Unlock, N::CarStation04Unlock, N::CarStation02Upgrade};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1000, 900}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Harness::Options options = Harness::WithoutScene();
        options.screenWidth = width;
        options.screenHeight = height;
        Harness h{options};
        ReturningPlayerWithTwoRegions(h, 0);
        Money(0);
        h.frames(2);
        for (NotificationIcon* icon : Pool()._notificationsIcons) icon->Parent->gameObject().SetActive(false);
        zt::GameObject* boost = h.find("PowerHandleButton");
        ASSERT_TRUE(boost);
        boost->SetActive(true);
        h.frames(2);
        zt::Scene::Main().PrepareToDraw();
        const zt::Rect button = boost->GetComponent<zt::RectTransform>()->ScreenRect();
        zt::Camera& camera = *zt::Camera::main();
        const float z = camera.WorldToScreenPoint({0, 0, 0}).z;
        for (std::size_t i = 0; i < std::size(warnings); ++i) {
            NotificationIcon& icon = Icon(warnings[i]);
            // Far to the right, at the button's height.
            const zt::Vec3 screen{width + 4000.f, button.y + button.h * (0.3f + 0.15f * static_cast<float>(i)), z};
            zt::GameObject& point = zt::Scene::Main().CreateObject("FarRight");
            point.transform().localPosition = camera.ScreenToWorldPoint(screen);
            icon.TargetTransform = &point.transform();
            icon.RegionNumber = 1;
            Pool().CreateNotification(warnings[i]);
        }
        h.frames(2);
        zt::Scene::Main().PrepareToDraw();
        for (const N n : warnings) {
            ASSERT_TRUE(Icon(n).ArrowShown()) << ::Notifications::NameOf(n);
            const zt::Rect a = Icon(n).Arrow->ScreenRect();
            EXPECT_TRUE(a.x + a.w <= button.x + 0.5f || a.y >= button.y + button.h - 0.5f || a.y + a.h <= button.y + 0.5f)
                << ::Notifications::NameOf(n) << " at " << a.x << "," << a.y << " lies under the BOOST button at " << button.x << "," << button.y;
        }
    }
}

// On a wide screen a fire's pop-up stands beside the burning substation, not over it, and keeps clear
// of the region switches; on a tall one it stands in the middle as every pop-up does.
TEST(NotificationPopUp, OnAWideScreenThePopUpLeavesTheTargetInSight) {
    struct Case {
        int width, height;
        bool beside;
    };
    for (const Case& c : {Case{1280, 720, true}, Case{1920, 1080, true}, Case{540, 960, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Harness::Options options = Harness::WithoutScene();
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        Harness h{options};
        ReturningPlayerWithTwoRegions(h, 1);
        h.advance(3);
        Events().CallFireNotification(2);
        h.advance(Track + 0.05);
        NotificationIcon& fire = Icon(N::FireInRegion02);
        ASSERT_EQ(fire.Place(), IconPlace::OverTarget);
        const zt::Vec3 target = zt::Camera::main()->WorldToScreenPoint(fire.TargetTransform->position());
        h.tapScreen(fire.gameObject().GetComponent<zt::RectTransform>()->ScreenRect().Center());
        ASSERT_TRUE(fire.TargetCanvas->activeInHierarchy());
        const zt::Rect card = fire.TargetCanvas->GetComponent<zt::RectTransform>()->ScreenRect();
        if (!c.beside) {
            EXPECT_NEAR(card.Center().x, c.width / 2.f, 1);
            continue;
        }
        EXPECT_TRUE(target.x < card.x || target.x > card.x + card.w) << "the substation at " << target.x;
        EXPECT_GE(card.x, Pool().ArrowArea().x - 1) << "right of the switches";
        EXPECT_LE(card.x + card.w, c.width);
        for (const zt::Rect& r : Pool().SwitchRects()) EXPECT_GE(card.x, r.x + r.w);

        // The view moves while it is open (the zoom's key, which closes nothing): it keeps beside the
        // substation where the view now shows it.
        h.get<OldCamera>()->ChangeCamera();
        h.advance(2);
        zt::Scene::Main().PrepareToDraw();
        ASSERT_TRUE(fire.TargetCanvas->activeInHierarchy());
        const zt::Vec3 moved = zt::Camera::main()->WorldToScreenPoint(fire.TargetTransform->position());
        const zt::Rect followed = fire.TargetCanvas->GetComponent<zt::RectTransform>()->ScreenRect();
        ASSERT_GT(std::fabs(moved.x - target.x), 30) << "the view moved the substation on the screen";
        EXPECT_TRUE(moved.x < followed.x || moved.x > followed.x + followed.w) << "the substation at " << moved.x;
        const float gapBefore = std::min(std::fabs(target.x - card.x), std::fabs(target.x - card.x - card.w));
        const float gapAfter = std::min(std::fabs(moved.x - followed.x), std::fabs(moved.x - followed.x - followed.w));
        EXPECT_NEAR(gapAfter, gapBefore, 1) << "as close beside it as before";
    }
}

}  // namespace
