#include "notifications/NotificationIcon.h"

#include <algorithm>
#include <cmath>

#include "core/StringKeys.h"
#include "notifications/NotifcationHelper.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIControlRoom.h"

namespace {
constexpr float Tau = 6.28318530718f;
// The tutorial that explains the switch's alarm waits this long, so the player first sees the icon land.
constexpr float RegionAlarmTutorialDelay = 1.5f;

int RegionOnView() {
    auto* room = UIControlRoom::instance.get();
    return room ? room->CurrentActiveRegion() : 0;
}

float CanvasScale(const zt::RectTransform& rect) {
    auto* canvas = rect.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    return scale > 0 ? scale : 1.f;
}
}  // namespace

void NotificationIcon::Awake() {
    gameObject().name = std::string(Notifications::NameOf(Notification));
    if (!Button) Button = gameObject().GetComponent<zt::Button>();
    if (!Parent) Parent = transform().parent();
}

// Hiding the holder ends the following; the icon is placed afresh when it is shown again.
void NotificationIcon::OnDisable() {
    _tracking = 0;
    _place = IconPlace::Hidden;
    _trackedPlacements = 0;
    CancelInvoke("StartRegionAlarmTutorial");
}

void NotificationIcon::Update() {
    if (BobHeight <= 0) return;
    auto* rect = gameObject().GetComponent<zt::RectTransform>();
    if (!rect) return;
    _bobPhase = std::fmod(_bobPhase + zt::Time::deltaTime() * BobSpeed, 1.f);
    rect->anchoredPosition.y = BobHeight * 0.5f * (1 + std::sin(_bobPhase * Tau));
}

IconPlace NotificationIcon::Place() const { return Parent && Parent->gameObject().activeInHierarchy() ? _place : IconPlace::Hidden; }

void NotificationIcon::SetOnClick() {
    _trackedPlacements = 0;
    FindCorrectPosition();
    if (!Button) return;
    Button->onClick.RemoveAllListeners();
    Button->onClick.AddListener([this] { OnNotificationClick(); });
}

zt::RectTransform* NotificationIcon::HolderRect() const {
    return Parent ? Parent->gameObject().GetComponent<zt::RectTransform>() : nullptr;
}

// Holders are anchored at the bottom-left corner of the screen, so their anchored position is a screen
// point in canvas units.
void NotificationIcon::MoveHolderToCanvas(zt::Vec2 canvasPoint) {
    if (auto* rect = HolderRect()) {
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = canvasPoint;
    }
}

void NotificationIcon::MoveHolderToScreen(zt::Vec2 screen) {
    auto* rect = HolderRect();
    if (!rect) return;
    const float scale = CanvasScale(*rect);
    MoveHolderToCanvas({screen.x / scale, screen.y / scale});
}

void NotificationIcon::PlaceOverTarget(const zt::Camera* camera) {
    if (!camera || !TargetTransform) return;
    const zt::Vec3 screen = NotifcationHelper::GetScreenPosition(*camera, TargetTransform->position());
    const float w = static_cast<float>(zt::Screen::width()), h = static_cast<float>(zt::Screen::height());
    const float m = _screenBoundOffset > 0 ? _screenBoundOffset : 1.f;
    // The whole picture stays on the screen, m pixels from its edges: the point is its bottom middle.
    zt::Vec2 size{};
    if (auto* rect = HolderRect()) size = {rect->ScreenRect().w, rect->ScreenRect().h};
    // A value below the low bound takes it, else one above the high bound takes that.
    auto clamp = [](float v, float low, float high) { return v < low ? low : (v > high ? high : v); };
    _screenPosition = {clamp(screen.x, m + size.x / 2, w - m - size.x / 2), clamp(screen.y, m, h - m - size.y), screen.z};
    MoveHolderToScreen(_screenPosition.xy());
    _place = IconPlace::OverTarget;
}

// One following chain per icon: a new one replaces the one that still waits, so leaving the region and
// coming back quickly never leaves two chains placing the same icon.
void NotificationIcon::StartTracking() {
    if (_tracking) StopCoroutine(_tracking);
    _tracking = StartCoroutine(FixIconPositionAfterCameraTransition());
}

void NotificationIcon::FindCorrectPosition() {
    auto* pool = NotificationPool::instance.get();
    zt::Camera* camera = _PowerPlantCamera ? _PowerPlantCamera : zt::Camera::main();
    if (RegionNumber == -1) {
        PlaceOverTarget(camera);
        OnSwitchButton = false;
        // The plant is placed at once and then follows the view like the others, so a move of the
        // camera to another region does not leave the icon where the plant was.
        StartTracking();
        return;
    }
    if (RegionNumber == RegionOnView()) {
        if (_place != IconPlace::OverTarget) _place = IconPlace::Waiting;
        StartTracking();
        OnSwitchButton = false;
        return;
    }
    if (_tracking) StopCoroutine(_tracking);
    _tracking = 0;
    if (Type == NotificationType::Emergency) {
        zt::RectTransform* spot = pool ? pool->SwitchSpot(RegionNumber) : nullptr;
        if (spot) MoveHolderToScreen(spot->ScreenRect().Center());
        _place = IconPlace::OnSwitch;
        OnSwitchButton = true;
        if (zt::Preferences::GetInt(StringKeys::TUTORIAL_PASSED_MIND_REGION) == 0) {
            CancelInvoke();
            Invoke("StartRegionAlarmTutorial", RegionAlarmTutorialDelay, [this] { StartRegionAlarmTutorial(); });
        }
        return;
    }
    MoveHolderToCanvas(pool ? pool->NotificationsOffScreenPosition.xy() : zt::Vec2{0, -250});
    _place = IconPlace::OffScreen;
    OnSwitchButton = false;
}

zt::Routine NotificationIcon::FixIconPositionAfterCameraTransition() {
    co_await zt::WaitForSeconds{TrackSeconds};
    _tracking = 0;  // this link of the chain ends here; FindCorrectPosition may start the next
    PlaceOverTarget(zt::Camera::main());
    ++_trackedPlacements;
    FindCorrectPosition();
}

void NotificationIcon::StartRegionAlarmTutorial() {
    if (!OnSwitchButton || !Parent || !Parent->gameObject().activeInHierarchy()) return;
    if (auto* flow = TutorialFlow::instance.get()) flow->StartTutorial(TutorialName::RegionsAlarm, false);
}

void NotificationIcon::OnNotificationClick() {
    auto* pool = NotificationPool::instance.get();
    if (!OnSwitchButton && pool) pool->ConstraintIcons(false);
    if (RegionNumber != -1 && RegionNumber != RegionOnView()) {
        if (auto* room = UIControlRoom::instance.get()) room->SetCurrentActiveRegion(RegionNumber);
        return;
    }
    if (TargetCanvas) TargetCanvas->SetActive(true);
    MoveHolderToCanvas(pool ? pool->NotificationsOffScreenPosition.xy() : zt::Vec2{0, -250});
    if (Parent) Parent->gameObject().SetActive(false);
}
