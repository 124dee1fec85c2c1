#include "notifications/NotificationIcon.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "camera/CameraMovements.h"
#include "core/StringKeys.h"
#include "notifications/NotifcationHelper.h"
#include "notifications/NotificationPool.h"
#include "notifications/UICloseNotification.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIControlRoom.h"
#include "ui/UIHudLayout.h"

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
    if (Arrow) Arrow->gameObject().SetActive(false);
    _trackedPlacements = 0;
    CancelInvoke("StartRegionAlarmTutorial");
}

// The bob goes on from where it stopped when the icon was hidden.
void NotificationIcon::OnEnable() { _bobAt = zt::Time::time(); }

// The bob moves only the picture, over a holder that stays put, for the time shown since the last drawn
// frame; where the arrow stands is worked out likewise, since the view may have moved under it.
void NotificationIcon::OnWillRender() {
    Bob();
    if (ArrowShown()) PositionArrow();
}

void NotificationIcon::Bob() {
    const double now = zt::Time::time();
    const float shown = static_cast<float>(std::max(0.0, now - _bobAt));
    _bobAt = now;
    if (BobHeight <= 0) return;
    auto* rect = gameObject().GetComponent<zt::RectTransform>();
    if (!rect) return;
    _bobPhase = std::fmod(_bobPhase + shown * BobSpeed, 1.f);
    rect->anchoredPosition.y = BobHeight * 0.5f * (1 + std::sin(_bobPhase * Tau));
}

bool NotificationIcon::ArrowShown() const { return Arrow && Arrow->gameObject().activeInHierarchy(); }

// For every drawn frame while parked off-screen, since the view may move under it. The arrow keeps to the view
// below the region switches and points along the line from the view's middle to the target; a target
// that is in the view after all (a wide screen, the whole network on view) gets the arrow right by it,
// pointing at it. It goes with the icon's picture while a
// pop-up is open.
void NotificationIcon::PlaceArrow() {
    if (ShowArrow()) PositionArrow();
}

bool NotificationIcon::ShowArrow() {
    if (!Arrow) return false;
    if (_place != IconPlace::OffScreen) {
        if (Arrow->gameObject().activeSelf()) Arrow->gameObject().SetActive(false);
        return false;
    }
    const auto* picture = gameObject().GetComponent<zt::Image>();
    const bool wanted = TargetTransform && zt::Camera::main() && (!picture || picture->enabled());
    if (Arrow->gameObject().activeSelf() != wanted) Arrow->gameObject().SetActive(wanted);
    return wanted;
}

void NotificationIcon::PositionArrow() {
    const zt::Camera* camera = zt::Camera::main();
    zt::RectTransform* holder = HolderRect();
    if (!Arrow || !camera || !TargetTransform || !holder) return;
    auto* pool = NotificationPool::instance.get();
    const float w = static_cast<float>(zt::Screen::width()), h = static_cast<float>(zt::Screen::height());
    const zt::Rect area = pool ? pool->ArrowArea() : zt::Rect{0, 0, w, h};
    const float scale = CanvasScale(*Arrow);
    zt::Vec3 at = NotifcationHelper::GetScreenPosition(*camera, TargetTransform->position());
    const zt::Vec3 aim = at;
    const bool inView = at.z > 0 && at.x > area.x && at.x < area.x + area.w && at.y > area.y && at.y < area.y + area.h;
    // By a target in a wide view the arrow shrinks with the world as the icons do; at the edge it keeps
    // its size.
    const float shrink = inView ? ViewScale(camera) : 1.f;
    if (Arrow->transform().localScale.x != shrink) Arrow->transform().localScale = {shrink, shrink, 1};
    const zt::Vec2 half{Arrow->sizeDelta.x * scale * shrink / 2, Arrow->sizeDelta.y * scale * shrink / 2};
    const zt::Vec3 centre{area.x + area.w / 2, area.y + area.h / 2, 0};
    const zt::Vec3 bounds{std::max(0.f, area.w / 2 - half.x), std::max(0.f, area.h / 2 - half.y), 0};
    if (inView) {
        const zt::Vec3 target = at;
        auto clamp = [](float v, float low, float high) { return std::max(low, std::min(v, high)); };
        // Its point touches the target from above, or from the side where the switches leave no room
        // above (below it would cover the building).
        const float above = target.y + half.y;
        if (above <= centre.y + bounds.y)
            at = {target.x, above, 0};
        else
            at = {target.x - half.x >= centre.x - bounds.x ? target.x - half.x : target.x + half.x, target.y, 0};
        at = {clamp(at.x, centre.x - bounds.x, centre.x + bounds.x), clamp(at.y, centre.y - bounds.y, centre.y + bounds.y), 0};
        const zt::Vec3 towards = target - at;
        _arrowAngle = towards.x * towards.x + towards.y * towards.y > 1 ? std::atan2(towards.y, towards.x) : -Tau / 4;
    } else {
        NotifcationHelper::GetArrowIndicatorPositionAndAngle(at, _arrowAngle, centre, bounds);
    }
    if (pool && !AvoidShownIcons(*pool, at, half, centre, bounds) && aim.z > 0)
        _arrowAngle = std::atan2(aim.y - at.y, aim.x - at.x);  // moved aside: it points from its new spot
    _arrowAt = at.xy();
    Arrow->anchorMin = Arrow->anchorMax = holder->pivot;
    Arrow->anchoredPosition = {_arrowAt.x / scale - holder->anchoredPosition.x, _arrowAt.y / scale - holder->anchoredPosition.y};
    if (ArrowPointer) ArrowPointer->localEulerAngles = {0, 0, _arrowAngle * 360 / Tau};
}

namespace {

// Along a line of an arrow's border, where its middle may stand (lo to hi), the spot nearest `want` that
// lies in none of the blocked spans (each open: its ends are free, an arrow there just touches).
std::optional<float> NearestFree(float want, float lo, float hi, const std::vector<std::pair<float, float>>& blocked) {
    auto free = [&](float u) {
        return std::none_of(blocked.begin(), blocked.end(), [&](const auto& b) { return u > b.first + 0.01f && u < b.second - 0.01f; });
    };
    std::optional<float> best;
    auto consider = [&](float u) {
        if (u < lo - 0.5f || u > hi + 0.5f || !free(u)) return;
        if (!best || std::fabs(u - want) < std::fabs(*best - want)) best = u;
    };
    consider(std::clamp(want, lo, hi));
    for (const auto& b : blocked) {
        consider(b.first);
        consider(b.second);
    }
    return best;
}

}  // namespace

// An arrow that would lie over a shown icon, an arrow placed before it (two amber badges in one heap
// read as one) or the BOOST button slides along its border to the nearest spot where it lies over none of them, as far along
// as it must; with its border full, along the next border round the nearer corner. True when it stays
// where it was.
bool NotificationIcon::AvoidShownIcons(const NotificationPool& pool, zt::Vec3& at, zt::Vec2 half, zt::Vec3 centre,
                                       zt::Vec3 bounds) const {
    std::vector<zt::Rect> icons;
    // Arrows placed before this one in the pool's order keep their spot; this one slides off them, so two
    // warnings in the same direction show two arrows side by side rather than one over the other.
    bool earlier = true;
    for (const NotificationIcon* other : pool._notificationsIcons) {
        if (other == this) earlier = false;
        if (other == this || !other->Parent) continue;
        if (earlier && other->Place() == IconPlace::OffScreen && other->ArrowShown())
            icons.push_back({other->_arrowAt.x - half.x, other->_arrowAt.y - half.y, 2 * half.x, 2 * half.y});
        const IconPlace place = other->Place();
        if (place != IconPlace::OverTarget && place != IconPlace::OnSwitch) continue;
        if (auto* rect = other->Parent->gameObject().GetComponent<zt::RectTransform>()) icons.push_back(rect->ScreenRect());
    }
    // Nor under the BOOST button, which stands at the view's right edge on a wide screen.
    if (const zt::GameObject* boost = pool.HudLayout ? pool.HudLayout->PowerHandleButton : nullptr; boost && boost->activeInHierarchy())
        if (const auto* rect = boost->GetComponent<zt::RectTransform>()) icons.push_back(rect->ScreenRect());
    auto free = [&](zt::Vec3 p) {
        return std::none_of(icons.begin(), icons.end(), [&](const zt::Rect& r) {
            return p.x + half.x > r.x && p.x - half.x < r.x + r.w && p.y + half.y > r.y && p.y - half.y < r.y + r.h;
        });
    };
    if (free(at)) return true;
    // Along a line of fixed x (a side border: `vertical`) or fixed y, the spans of the other coordinate
    // where the arrow's middle would bring it over an icon.
    auto slide = [&](zt::Vec3 from, bool vertical) -> std::optional<zt::Vec3> {
        std::vector<std::pair<float, float>> blocked;
        for (const zt::Rect& r : icons) {
            if (vertical ? (from.x + half.x <= r.x || from.x - half.x >= r.x + r.w) : (from.y + half.y <= r.y || from.y - half.y >= r.y + r.h))
                continue;
            blocked.emplace_back(vertical ? r.y - half.y : r.x - half.x, vertical ? r.y + r.h + half.y : r.x + r.w + half.x);
        }
        const float c = vertical ? centre.y : centre.x, b = vertical ? bounds.y : bounds.x;
        const std::optional<float> u = NearestFree(vertical ? from.y : from.x, c - b, c + b, blocked);
        if (!u) return std::nullopt;
        return vertical ? zt::Vec3{from.x, *u, 0} : zt::Vec3{*u, from.y, 0};
    };
    // Along a side border it slides up and down, along the top or the bottom left and right.
    const bool side = std::fabs(std::fabs(at.x - centre.x) - bounds.x) < 1;
    if (const auto p = slide(at, side)) {
        at = *p;
        return false;
    }
    const zt::Vec3 corner = side ? zt::Vec3{at.x, at.y >= centre.y ? centre.y + bounds.y : centre.y - bounds.y, 0}
                                 : zt::Vec3{at.x >= centre.x ? centre.x + bounds.x : centre.x - bounds.x, at.y, 0};
    if (const auto p = slide(corner, !side)) {
        at = *p;
        return false;
    }
    return true;  // nowhere free: it stays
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

void NotificationIcon::ScaleHolder(float scale) {
    if (Parent) Parent->localScale = {scale, scale, 1};
}

float NotificationIcon::ViewScale(const zt::Camera* camera) const {
    const auto* sizes = CameraMovements::instance.get();
    if (!camera || !sizes || camera->orthographicSize <= 0 || sizes->RegionSize() <= 0) return 1;
    const float view = std::min(1.f, sizes->RegionSize() / camera->orthographicSize);
    // A screen that draws a region smaller against the HUD than an upright phone (wide or square) draws
    // the icon smaller too, down to its own floor.
    float shape = 1;
    const zt::RectTransform* holder = HolderRect();
    const zt::Canvas* canvas = holder ? holder->canvas() : nullptr;
    if (BuiltUnitsPerWorldUnit > 0 && canvas) {
        const float unitsPerWorldUnit = canvas->CanvasSize().y / (2 * sizes->RegionSize());
        shape = std::clamp(unitsPerWorldUnit / BuiltUnitsPerWorldUnit, std::min(SmallestShapeScale, 1.f), 1.f);
    }
    return std::max(std::min(ZoomedOutScale, 1.f), view * shape);
}

NotificationIcon::OverTargetInputs NotificationIcon::OverTargetInputsNow(const zt::Camera& camera) const {
    OverTargetInputs in;
    in.cameraAt = camera.transform().position();
    in.cameraSize = camera.orthographicSize;
    in.targetAt = TargetTransform->position();
    const auto* sizes = CameraMovements::instance.get();
    in.regionSize = sizes ? sizes->RegionSize() : 0;
    in.width = zt::Screen::width();
    in.height = zt::Screen::height();
    if (const auto* pool = NotificationPool::instance.get()) in.switches = pool->Switches();
    TakeHolder(in);
    return in;
}

void NotificationIcon::TakeHolder(OverTargetInputs& in) const {
    if (const zt::RectTransform* holder = HolderRect()) {
        in.holderAt = holder->anchoredPosition;
        in.holderSize = holder->sizeDelta;
        in.holderAnchorMin = holder->anchorMin;
        in.holderAnchorMax = holder->anchorMax;
        in.holderPivot = holder->pivot;
    }
    if (Parent) in.holderScale = Parent->localScale;
}

void NotificationIcon::PlaceOverTarget(const zt::Camera* camera) {
    if (!camera || !TargetTransform) return;
    // Following a target that stands still in a view that stands still, the icon mostly stays put.
    OverTargetInputs inputs = OverTargetInputsNow(*camera);
    if (_place == IconPlace::OverTarget && inputs == _overTargetFor) return;
    ScaleHolder(ViewScale(camera));
    const zt::Vec3 screen = NotifcationHelper::GetScreenPosition(*camera, inputs.targetAt);
    const float w = static_cast<float>(zt::Screen::width()), h = static_cast<float>(zt::Screen::height());
    const float m = _screenBoundOffset > 0 ? _screenBoundOffset : 1.f;
    // The whole picture stays on the screen, m pixels from its edges: the point is its bottom middle.
    zt::RectTransform* holder = HolderRect();
    zt::Vec2 size{};
    if (holder) {
        const zt::Rect placed = holder->ScreenRect();
        size = {placed.w, placed.h};
    }
    // A value below the low bound takes it, else one above the high bound takes that.
    auto clamp = [](float v, float low, float high) { return v < low ? low : (v > high ? high : v); };
    _screenPosition = {clamp(screen.x, m + size.x / 2, w - m - size.x / 2), clamp(screen.y, m, h - m - size.y), screen.z};
    // Nor does it cover a region switch that can be pressed, bobbing included: it steps below a row of
    // switches, or right of a column of them and of the room beside each where an alarm of its region
    // waits, so that a tap on the switch reaches the switch and the two icons do not lie in one heap.
    if (auto* pool = NotificationPool::instance.get()) {
        const float bob = holder ? BobHeight * CanvasScale(*holder) : 0;
        const bool column = pool->SwitchesInColumn();
        // The alarm's room, from the switch's edge to the alarm's far edge, then the margin.
        const float room = column && pool->HudLayout && holder ? pool->HudLayout->SwitchIconRoom * CanvasScale(*holder) + m : 0;
        for (const zt::Rect& r : pool->SwitchRects(true)) {
            const bool across = _screenPosition.x + size.x / 2 > r.x && _screenPosition.x - size.x / 2 < r.x + r.w + room;
            if (!across || _screenPosition.y + size.y + bob <= r.y || _screenPosition.y >= r.y + r.h) continue;
            if (column)
                _screenPosition.x = std::min(w - m - size.x / 2, r.x + r.w + room + size.x / 2);
            else
                _screenPosition.y = std::max(m, r.y - size.y - bob);
        }
    }
    MoveHolderToScreen(_screenPosition.xy());
    _place = IconPlace::OverTarget;
    TakeHolder(inputs);  // where this placement left it
    _overTargetFor = inputs;
}

// One following chain per icon: a new one replaces the one that still waits, so leaving the region and
// coming back quickly never leaves two chains placing the same icon.
void NotificationIcon::StartTracking() {
    if (_tracking) StopCoroutine(_tracking);
    _tracking = StartCoroutine(FixIconPositionAfterCameraTransition());
}

void NotificationIcon::FindCorrectPosition() {
    PlaceHolder();
    PlaceArrow();
}

void NotificationIcon::PlaceHolder() {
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
        ScaleHolder(SwitchScale);
        const auto* button = spot && spot->transform().parent()
                                 ? spot->transform().parent()->gameObject().GetComponent<zt::RectTransform>()
                                 : nullptr;
        if (button && pool->SwitchesInColumn()) {
            // Switches one above the other: the icon stands right beside its switch, on its foot, since
            // over the button it would cover the switch above.
            const zt::Rect r = button->ScreenRect();
            const zt::Rect icon = HolderRect() ? HolderRect()->ScreenRect() : zt::Rect{};
            MoveHolderToScreen({r.x + r.w + icon.w / 2 + _screenBoundOffset, r.y});
        } else if (spot) {
            MoveHolderToScreen(spot->ScreenRect().Center());
        }
        _place = IconPlace::OnSwitch;
        OnSwitchButton = true;
        if (zt::Preferences::GetInt(StringKeys::TUTORIAL_PASSED_MIND_REGION) == 0) {
            CancelInvoke();
            Invoke("StartRegionAlarmTutorial", RegionAlarmTutorialDelay, [this] { StartRegionAlarmTutorial(); });
        }
        return;
    }
    MoveHolderToCanvas(pool ? pool->NotificationsOffScreenPosition.xy() : zt::Vec2{0, -250});
    ScaleHolder(1);
    _place = IconPlace::OffScreen;
    OnSwitchButton = false;
}

zt::Routine NotificationIcon::FixIconPositionAfterCameraTransition() {
    co_await zt::WaitForSeconds{TrackSeconds};
    _tracking = 0;  // this link of the chain ends here; FindCorrectPosition may start the next
    // The plant's icon is placed over it by FindCorrectPosition itself.
    if (RegionNumber != -1) PlaceOverTarget(zt::Camera::main());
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
    if (TargetCanvas) {
        TargetCanvas->SetActive(true);
        if (auto* closer = TargetCanvas->GetComponent<UICloseNotification>()) closer->OpenedBy = this;
        PlacePopUpBesideTarget();
    }
    MoveHolderToCanvas(pool ? pool->NotificationsOffScreenPosition.xy() : zt::Vec2{0, -250});
    if (Parent) Parent->gameObject().SetActive(false);
}

void NotificationIcon::OnArrowClick() {
    if (RegionNumber < 0 || RegionNumber == RegionOnView()) return;
    if (auto* room = UIControlRoom::instance.get()) room->SwitchRegion(RegionNumber);
}

// On a screen wider than tall the pop-up stands beside what it is about rather than over it, so the
// region in trouble stays in sight: on the side with more room, clear of the target where it fits, else
// as far from it as the screen allows. The plant's pop-up keeps its place, and on a tall screen every
// pop-up stands in the middle, since it takes nearly the whole width there.
void NotificationIcon::PlacePopUpBesideTarget() {
    auto* popUp = TargetCanvas ? TargetCanvas->GetComponent<zt::RectTransform>() : nullptr;
    const zt::Camera* camera = zt::Camera::main();
    if (!popUp || RegionNumber == -1) return;
    popUp->anchoredPosition.x = 0;
    popUp->transform().localScale = {1, 1, 1};
    const float w = static_cast<float>(zt::Screen::width()), h = static_cast<float>(zt::Screen::height());
    if (w <= h || !camera || !TargetTransform) return;
    const zt::Vec3 target = NotifcationHelper::GetScreenPosition(*camera, TargetTransform->position());
    if (target.z <= 0) return;
    const auto* pool = NotificationPool::instance.get();
    const float m = _screenBoundOffset;
    const float low = pool ? pool->ArrowArea().x : m, high = w - m;  // right of a column of switches
    const zt::Rect card = popUp->ScreenRect();
    if (high - low < card.w) return;
    const bool right = high - target.x >= target.x - low;
    const float room = right ? high - target.x - m : target.x - m - low;
    const float scale = card.w > room ? std::max(PopUpBesideSmallestScale, room / card.w) : 1.f;
    if (scale < 1) popUp->transform().localScale = {scale, scale, 1};
    const float half = card.w * scale / 2, middle = card.x + card.w / 2;  // scaled about its middle
    float centre = right ? target.x + m + half : target.x - m - half;
    centre = std::clamp(centre, low + half, high - half);
    popUp->anchoredPosition.x = (centre - middle) / CanvasScale(*popUp);
}
