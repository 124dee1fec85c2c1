#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace zt {
class Camera;
class VirtualCamera;
}  // namespace zt

// Sizes the views to the screen's shape and to what the HUD covers of it, whenever either changes:
// every region view shows the same width of the world (2 x `defaultWidth`) on any screen, and the
// zoomed-out view shows the width of the whole network (2 x `NetworkHalfWidth`). A region view also
// shows the region's height from `ContentBottom` to `ContentTop` (from the track to the billboards, in
// world units from the view's centre) below the HUD's strips: where the strips take more of a screen,
// the view grows and rises to keep that height clear; and where an open panel stands down the right
// side, the region slides into the middle of what is left.
class CameraMovements : public zt::Component {
public:
    static inline zt::Handle<CameraMovements> instance;

    zt::Camera* MainCamera = nullptr;
    float defaultWidth = 5.4f;
    float NetworkHalfWidth = 26;
    float MinimumSize = 9.6f;  // the view never shows less than this, even where the content is shorter
    float ContentTop = 5.4f;
    float ContentBottom = -9.6f;
    std::vector<zt::VirtualCamera*> RegionCameras;  // the control room's, one per region, at their region's centre
    zt::VirtualCamera* FreeZoomedIn = nullptr;      // the view the player pans: sized, never moved
    zt::VirtualCamera* ZoomedOutCamera = nullptr;
    // The shares of the screen the HUD covers now: its height at the top, its width at the right (an open
    // panel), and for the view of the whole network also its width at the left (the region switches
    // standing in a column) and at the right (the BOOST button beside the world).
    std::function<float()> TopCover, RightCover, LeftCover, NetworkRightCover;
    // Moves whenever those shares may have changed (the HUD was laid out again); while it stands and the
    // screen keeps its shape, the views keep their sizes. Unset, the shares are asked every frame.
    std::function<std::uint64_t()> CoversVersion;

    // The orthographic sizes for a screen of this aspect (width over height) with that share of its
    // height covered at the top.
    float RegionSizeFor(float aspect, float topCover = 0) const;
    // Where a view stands from the centre of what it shows, for that size and those covers.
    zt::Vec2 RegionShiftFor(float aspect, float size, float topCover, float rightCover, float leftCover = 0) const;
    // The size of the view of the whole network with those covers.
    float NetworkSizeFor(float aspect, float topCover = 0, float sideCovers = 0) const;
    // How far the view of the whole network stands from the network's centre now.
    zt::Vec3 NetworkShift() const { return _networkShift; }
    // The sizes in use now.
    float RegionSize() const { return _regionSize; }
    float NetworkSize() const { return _networkSize; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Resize();
    std::vector<zt::Vec3> _centres;  // each region camera's place as built
    float _top = -1, _right = -1, _left = -1, _networkRight = -1;
    zt::Vec3 _networkShift{};
    float _aspect = 0;
    std::uint64_t _coversSeen = 0;
    bool _coversTaken = false;
    float _regionSize = 0;
    float _networkSize = 0;
};
