#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Camera;
class VirtualCamera;
}  // namespace zt

// Sizes the views to the screen's shape, whenever it changes: every region view shows the same width
// of the world (2 x `defaultWidth`) on any screen, and the zoomed-out view shows the width of the whole
// network (2 x `NetworkHalfWidth`). A view is never sized below `MinimumSize`, so that a screen held
// sideways still shows a region from its billboards to the track instead of a thin slice of it.
class CameraMovements : public zt::Component {
public:
    static inline zt::Handle<CameraMovements> instance;

    zt::Camera* MainCamera = nullptr;
    float defaultWidth = 5.4f;
    float NetworkHalfWidth = 26;
    float MinimumSize = 9.6f;
    std::vector<zt::VirtualCamera*> RegionCameras;  // the control room's, and the free zoomed-in view
    zt::VirtualCamera* ZoomedOutCamera = nullptr;

    // The orthographic sizes for a screen of this aspect (width over height).
    float RegionSizeFor(float aspect) const;
    float NetworkSizeFor(float aspect) const;
    // The sizes in use now.
    float RegionSize() const { return _regionSize; }
    float NetworkSize() const { return _networkSize; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Resize();
    float _aspect = 0;
    float _regionSize = 0;
    float _networkSize = 0;
};
