#include "camera/CameraMovements.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"
#include "platform/Transform.h"
#include "platform/VirtualCamera.h"

void CameraMovements::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

namespace {
// A cover is a share of the screen: below none and short of all of it.
float Share(const std::function<float()>& f) { return f ? std::clamp(f(), 0.f, 0.9f) : 0.f; }
}  // namespace

float CameraMovements::RegionSizeFor(float aspect, float topCover) const {
    topCover = std::clamp(topCover, 0.f, 0.9f);
    const float tall = (ContentTop - ContentBottom) / (2 * (1 - topCover));
    return aspect > 0 ? std::max({defaultWidth / aspect, MinimumSize, tall}) : std::max(MinimumSize, tall);
}

zt::Vec2 CameraMovements::RegionShiftFor(float aspect, float size, float topCover, float rightCover, float leftCover) const {
    // Up just enough that the content's top clears the strips, never so far that its bottom leaves the screen.
    const float clearTop = size * (1 - 2 * std::clamp(topCover, 0.f, 0.9f));
    const float up = std::clamp(ContentTop - clearTop, 0.f, std::max(0.f, ContentBottom + size));
    // Sideways by half the difference of what the HUD covers at the right and at the left, so that what
    // the view shows stands in the middle of the screen between them.
    const float right = size * std::max(0.f, aspect) * (std::clamp(rightCover, 0.f, 0.9f) - std::clamp(leftCover, 0.f, 0.9f));
    return {right, up};
}

float CameraMovements::NetworkSizeFor(float aspect, float topCover, float sideCovers) const {
    const float free = 1 - std::clamp(sideCovers, 0.f, 0.9f);
    return aspect > 0 ? std::max(NetworkHalfWidth / (aspect * free), RegionSizeFor(aspect, topCover)) : RegionSizeFor(aspect, topCover);
}

void CameraMovements::Start() {
    if (!MainCamera) MainCamera = zt::Camera::main();  // cameras come on after every creation step
    Resize();
}

void CameraMovements::LateUpdate() {
    if (!MainCamera) return;
    const std::uint64_t covers = CoversVersion ? CoversVersion() : 0;
    if (CoversVersion && _coversTaken && covers == _coversSeen && MainCamera->aspect() == _aspect) return;
    if (MainCamera->aspect() != _aspect || Share(TopCover) != _top || Share(RightCover) != _right ||
        Share(LeftCover) != _left || Share(NetworkRightCover) != _networkRight)
        Resize();
    _coversSeen = covers;
    _coversTaken = true;
}

void CameraMovements::Resize() {
    if (!MainCamera) return;
    _aspect = MainCamera->aspect();
    _top = Share(TopCover);
    _right = Share(RightCover);
    _left = Share(LeftCover);
    _networkRight = Share(NetworkRightCover);
    _regionSize = RegionSizeFor(_aspect, _top);
    _networkSize = NetworkSizeFor(_aspect, _top, _left + _networkRight);
    const zt::Vec2 networkShift = RegionShiftFor(_aspect, _networkSize, _top, _networkRight, _left);
    _networkShift = {networkShift.x, networkShift.y, 0};
    if (_centres.size() != RegionCameras.size()) {
        _centres.clear();
        for (zt::VirtualCamera* c : RegionCameras) _centres.push_back(c ? c->transform().position() : zt::Vec3{});
    }
    const zt::Vec2 shift = RegionShiftFor(_aspect, _regionSize, _top, _right);
    for (std::size_t i = 0; i < RegionCameras.size(); ++i) {
        zt::VirtualCamera* c = RegionCameras[i];
        if (!c) continue;
        c->orthographicSize = _regionSize;
        c->transform().SetPosition(_centres[i] + zt::Vec3{shift.x, shift.y, 0});
    }
    if (FreeZoomedIn) FreeZoomedIn->orthographicSize = _regionSize;
    if (ZoomedOutCamera) ZoomedOutCamera->orthographicSize = _networkSize;
}
