/*
 * Each LateUpdate picks a virtual camera and moves the real one to it, at once or through a timed
 * blend when the pick changes. Snap skips the blend and records the pick, so the next LateUpdate
 * does not start one.
 */
#include "platform/CameraBrain.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace zt {

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    // The highest priority wins; among equals, the one with the latest activation stamp.
    for (VirtualCamera* v : VirtualCamera::live())
        if (!best || v->Priority > best->Priority ||
            (v->Priority == best->Priority && v->activationStamp() > best->activationStamp()))
            best = v;
    return best;
}

void CameraBrain::Start() { Snap(); }

void CameraBrain::Snap() {
    _live = Choose();
    _blendLeft = 0;
    auto* cam = gameObject().GetComponent<Camera>();
    if (!_live || !cam) return;
    Vec3 p = _live->transform().position();
    transform().SetPosition({p.x, p.y, transform().position().z});
    cam->orthographicSize = _live->orthographicSize;
}

void CameraBrain::LateUpdate() {
    auto* cam = gameObject().GetComponent<Camera>();
    VirtualCamera* chosen = Choose();
    if (!cam || !chosen) return;
    if (chosen != _live.get()) {
        _live = chosen;
        // A blend starts from wherever the camera is now, so a change in the middle of another
        // blend causes no jump.
        _fromPos = transform().position();
        _fromSize = cam->orthographicSize;
        _blendLeft = defaultBlend;
    }
    Vec3 target = chosen->transform().position();
    // Only x and y follow the virtual camera; the real one keeps its own depth.
    target.z = transform().position().z;
    if (_blendLeft > 0) {
        _blendLeft -= Time::unscaledDeltaTime();
        // With a blend of 1 second and 0.75 left, t is 0.25. The max stops t at 1 when the last
        // frame overshoots.
        float t = defaultBlend > 0 ? 1.f - std::max(0.f, _blendLeft) / defaultBlend : 1.f;
        float eased = Mathf::SmoothStep(0, 1, t);
        transform().SetPosition(Mathf::Lerp(_fromPos, target, eased));
        cam->orthographicSize = Mathf::Lerp(_fromSize, chosen->orthographicSize, eased);
        if (_blendLeft <= 0) _blendLeft = 0;
    } else {
        transform().SetPosition(target);
        cam->orthographicSize = chosen->orthographicSize;
    }
}

}  // namespace zt
