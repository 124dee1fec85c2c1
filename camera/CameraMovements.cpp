#include "camera/CameraMovements.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"
#include "platform/VirtualCamera.h"

void CameraMovements::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

float CameraMovements::RegionSizeFor(float aspect) const {
    return aspect > 0 ? std::max(defaultWidth / aspect, MinimumSize) : MinimumSize;
}

float CameraMovements::NetworkSizeFor(float aspect) const {
    return aspect > 0 ? std::max(NetworkHalfWidth / aspect, RegionSizeFor(aspect)) : RegionSizeFor(aspect);
}

void CameraMovements::Start() {
    if (!MainCamera) MainCamera = zt::Camera::main();  // cameras come on after every creation step
    Resize();
}

void CameraMovements::LateUpdate() {
    if (MainCamera && MainCamera->aspect() != _aspect) Resize();
}

void CameraMovements::Resize() {
    if (!MainCamera) return;
    _aspect = MainCamera->aspect();
    _regionSize = RegionSizeFor(_aspect);
    _networkSize = NetworkSizeFor(_aspect);
    for (zt::VirtualCamera* c : RegionCameras)
        if (c) c->orthographicSize = _regionSize;
    if (ZoomedOutCamera) ZoomedOutCamera->orthographicSize = _networkSize;
}
