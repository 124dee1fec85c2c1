#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/VirtualCamera.h"

namespace zt {

class Camera;

// Sits on the main camera and places it at the live virtual camera, easing in and out over
// `defaultBlend` seconds of real time whenever the live one changes.
class CameraBrain : public Component {
public:
    float defaultBlend = 1.f;

    void Start() override;
    void LateUpdate() override;
    VirtualCamera* ActiveVirtualCamera() const { return _live.get(); }
    bool IsBlending() const { return _blendLeft > 0; }
    // Places the camera at the live virtual camera at once (used after building a scene).
    void Snap();

private:
    VirtualCamera* Choose() const;
    Handle<VirtualCamera> _live;
    Vec3 _fromPos{};
    float _fromSize = 5.f;
    float _blendLeft = 0;
};

}  // namespace zt
