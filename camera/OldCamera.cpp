#include "camera/OldCamera.h"

#include <cmath>

#include "camera/CameraMovements.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/VirtualCamera.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManager.h"

using zt::Input;
using zt::KeyCode;
using zt::Vec2;
using zt::Vec3;

namespace {
// A pinch counts once the fingers' distance changed by this many pixels; a two-finger tap zooms nothing.
constexpr float PinchPixels = 20;

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
}  // namespace

void OldCamera::Start() {
    if (!MainCamera) MainCamera = zt::Camera::main();  // cameras come on after every creation step
    if (ZoomedInCamera) {
        ZoomedInCamera->Priority = ZoomedInRestingPriority;
        _zoomedInNextPos = ZoomedInCamera->transform().position();
    }
    if (ZoomedOutCamera) {
        ZoomedOutCamera->Priority = ZoomedOutRestingPriority;
        _zoomedOutNextPos = ZoomedOutPosition;
        ZoomedOutCamera->transform().SetPosition(ZoomedOutAt());
    }
    FollowActiveRegion();
    ShowButtonSprite();
}

bool OldCamera::ZoomedOut() const { return ZoomedOutCamera && ZoomedOutCamera->Priority > ZoomedOutRestingPriority; }

void OldCamera::ChangeCamera() {
    if (ZoomedOut()) {
        // Back to whatever was on view before: the region, or where the player had panned to.
        ZoomedOutCamera->Priority = ZoomedOutRestingPriority;
        ShowButtonSprite();
    } else {
        ZoomOut();
    }
}

void OldCamera::ZoomIn(Vec3 at) {
    if (!ZoomedInCamera || !ZoomedOutCamera) return;
    _zoomedInNextPos = {at.x, at.y, _zoomedInNextPos.z};
    ZoomedInCamera->Priority = ZoomedInPanningPriority;
    ZoomedOutCamera->Priority = ZoomedOutRestingPriority;
    ShowButtonSprite();
}

void OldCamera::ZoomOut() {
    if (!ZoomedOutCamera) return;
    ZoomedOutCamera->Priority = UIControlRoom::ZoomedOutCameraPriority;
    ShowButtonSprite();
}

void OldCamera::ShowButtonSprite() {
    if (CameraButtonImage) CameraButtonImage->sprite = ZoomedOut() ? SPRITE_ZoomIn : SPRITE_ZoomOut;
}

bool OldCamera::Blocked() const {
    const UIManager* ui = UIManager::instance.get();
    return ui && ui->PanelsOpen();
}

bool OldCamera::OverUiOrObject(Vec2 screen) const {
    if (!zt::EventSystem::RaycastAll(screen).empty()) return true;
    return MainCamera && zt::Physics::Raycast(*MainCamera, screen, RayMask).has_value();
}

Vec3 OldCamera::WorldUnder(Vec2 screen) const {
    return MainCamera ? MainCamera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{};
}

float OldCamera::ShownSize() const { return MainCamera ? MainCamera->orthographicSize : 1.f; }

// Choosing a region shows that region: the free views step back and the zoomed-in one waits there.
void OldCamera::FollowActiveRegion() {
    UIControlRoom* room = UIControlRoom::instance.get();
    if (!room) return;
    const int region = room->CurrentActiveRegion();
    const int choices = room->RegionChoices();
    if (region == _followedRegion && choices == _regionChoices) return;
    const bool first = _followedRegion < 0;
    _followedRegion = region;
    _regionChoices = choices;
    if (zt::VirtualCamera* view = room->regionsVirtualCameras[region]) _zoomedInNextPos = view->transform().position();
    if (first) return;
    if (ZoomedInCamera) ZoomedInCamera->Priority = ZoomedInRestingPriority;
    if (ZoomedOutCamera) ZoomedOutCamera->Priority = ZoomedOutRestingPriority;
    ShowButtonSprite();
}

void OldCamera::Update() {
    FollowActiveRegion();
    if (Blocked()) {
        // A panel has the player's attention: gestures begun before it opened end here.
        _gestureOnWorld = _panning = _pinching = false;
        _lastTapTime = -1;
        return;
    }
    WheelAndKeys();
    PinchStep();
    if (!_pinching) PointerStep();
    if (ZoomedInCamera) ZoomedInCamera->transform().SetPosition(_zoomedInNextPos);
    if (ZoomedOutCamera) ZoomedOutCamera->transform().SetPosition(ZoomedOutAt());
}

zt::Vec3 OldCamera::ZoomedOutAt() const {
    const CameraMovements* sizes = CameraMovements::instance.get();
    return sizes ? _zoomedOutNextPos + sizes->NetworkShift() : _zoomedOutNextPos;
}

void OldCamera::PointerStep() {
    const Input::Pointer p = Input::primary();
    if (p.pressed) {
        _gestureOnWorld = !OverUiOrObject(p.position);
        _gestureStart = _lastPointer = p.position;
        _panning = false;
        if (!_gestureOnWorld) {
            _lastTapTime = -1;  // a tap on a building or a button between two taps on the ground breaks them
        } else {
            const double now = zt::Time::realtimeSinceStartup();
            if (_lastTapTime >= 0 && now - _lastTapTime <= DoubleTapSeconds) {
                if (ZoomedOut())
                    ZoomIn(WorldUnder(p.position));
                else
                    ZoomOut();
                _lastTapTime = -1;
            } else {
                _lastTapTime = now;
            }
        }
    } else if (p.held && _gestureOnWorld) {
        if (!_panning && Distance(p.position, _gestureStart) > DragThresholdPixels) {
            _panning = true;
            _lastTapTime = -1;  // a drag is no tap
            _lastPointer = _gestureStart;
        }
        if (_panning) PanBy(p.position - _lastPointer);
        _lastPointer = p.position;
    }
    if (p.released) _gestureOnWorld = _panning = false;
}

void OldCamera::PanBy(Vec2 screenDelta) {
    if (!MainCamera || MainCamera->pixelHeight() <= 0) return;
    // The world under the finger stays under it: pixels to world units at the size on view.
    const float unitsPerPixel = 2 * ShownSize() / static_cast<float>(MainCamera->pixelHeight());
    PanWorld({-screenDelta.x * unitsPerPixel, -screenDelta.y * unitsPerPixel, 0});
}

void OldCamera::PanWorld(Vec3 delta) {
    if (ZoomedOut()) {
        _zoomedOutNextPos = _zoomedOutNextPos + delta;
        return;
    }
    if (!ZoomedInCamera) return;
    if (ZoomedInCamera->Priority != ZoomedInPanningPriority) {
        // The free view takes over from the region view where the camera stands now.
        if (MainCamera) {
            const Vec3 at = MainCamera->transform().position();
            _zoomedInNextPos = {at.x, at.y, _zoomedInNextPos.z};
        }
        ZoomedInCamera->Priority = ZoomedInPanningPriority;
    }
    _zoomedInNextPos = _zoomedInNextPos + delta;
}

void OldCamera::WheelAndKeys() {
    Vec3 keys{};
    if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D)) keys.x += 1;
    if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A)) keys.x -= 1;
    if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W)) keys.y += 1;
    if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S)) keys.y -= 1;
    if (keys.x != 0 || keys.y != 0) PanWorld(keys * (EditorCameraSpeed * zt::Time::unscaledDeltaTime()));

    if (Input::GetKeyDown(KeyCode::Plus) && ZoomedOut()) ChangeCamera();
    if (Input::GetKeyDown(KeyCode::Minus) && !ZoomedOut()) ZoomOut();

    const float wheel = Input::mouseScrollDelta();
    if (wheel == 0 || !zt::EventSystem::RaycastAll(Input::mousePosition()).empty()) return;
    if (wheel > 0 && ZoomedOut() && ZoomedInCamera) {
        // Towards the pointer: the point under it stays under it as the view closes in.
        const Vec3 p = WorldUnder(Input::mousePosition());
        const Vec3 c = ZoomedOutAt();
        const float ratio = ZoomedInCamera->orthographicSize / ZoomedOutCamera->orthographicSize;
        ZoomIn({p.x + (c.x - p.x) * ratio, p.y + (c.y - p.y) * ratio, 0});
    } else if (wheel < 0 && !ZoomedOut()) {
        ZoomOut();
    }
}

void OldCamera::PinchStep() {
    if (Input::touchCount() < 2) {
        _pinching = false;
        return;
    }
    const zt::Touch& a = Input::GetTouch(0);
    const zt::Touch& b = Input::GetTouch(1);
    _touch0 = a.position;
    _touch1 = b.position;
    if (!_pinching) {
        // The second finger makes it a pinch: the first finger's pan or tap is over.
        _pinching = true;
        _firstDistance = Distance(_touch0, _touch1);
        _gestureOnWorld = _panning = false;
        _lastTapTime = -1;
        _pinchOnWorld = !OverUiOrObject(_touch0) && !OverUiOrObject(_touch1);
    }
    const bool lifted = b.phase == zt::TouchPhase::Ended || b.phase == zt::TouchPhase::Canceled ||
                        a.phase == zt::TouchPhase::Ended || a.phase == zt::TouchPhase::Canceled;
    if (!lifted || !_pinchOnWorld) return;
    const float change = Distance(_touch0, _touch1) - _firstDistance;
    if (change > PinchPixels && ZoomedOut())
        ZoomIn(WorldUnder((_touch0 + _touch1) * 0.5f));
    else if (change < -PinchPixels && !ZoomedOut())
        ZoomOut();
    _pinchOnWorld = false;  // one zoom per pinch
}
