#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Camera;
class Canvas;
class Transform;
}  // namespace zt

// Grows the billboards and the voltammeter dials as the view zooms out, so they stay readable over the
// whole network: at an orthographic size of `SmallSize` or less they keep their built scale, at `BigSize`
// or more they are `ScaleMult` times as large in the world, linearly in between. Every entry of a group
// takes the scale of the group's first entry as its base.
//
// The billboards of this game are drawn on the HUD's canvas, where they keep their size on the screen
// whatever the zoom; `OnScreen` groups are shrunk with the view first, so that they grow in the world
// exactly as the dials do. They are built for an upright phone's region view; where a screen's shape
// shows the world smaller against the HUD (a wide or square screen, whose region view must show the
// region's height), they shrink with it too, down to `SmallestShapeFollow`, so that a billboard covers
// no more of its building than upright.
//
// These are looks: the scales are set for each drawn frame, from the view as it stands then.
class OnCameraTransition : public zt::Component {
public:
    zt::Camera* MainCamera = nullptr;
    std::vector<zt::Transform*> Voltameters;  // in the world
    std::vector<zt::Transform*> Billboards;   // on the screen
    zt::Transform* MainBillboard = nullptr;   // on the screen
    float ScaleMult = 2;
    float SmallSize = 9.6f;  // one region's view
    float BigSize = 19.2f;   // two regions' width
    // The canvas the billboards are drawn on, and how many of its units a world unit took in the region
    // view they were built for.
    zt::Canvas* ScreenCanvas = nullptr;
    float BuiltUnitsPerWorldUnit = 100;
    float SmallestShapeFollow = 0.75f;

    zt::Vec3 VoltameterSmallScale{1, 1, 1}, VoltameterBigScale{1, 1, 1};
    zt::Vec3 BillboardSmallScale{1, 1, 1}, BillboardBigScale{1, 1, 1};
    zt::Vec3 MainBillboardSmallScale{1, 1, 1}, MainBillboardBigScale{1, 1, 1};

    // The blend from the close scale (0) to the far one (1) at an orthographic size.
    float BlendAt(float orthographicSize) const;
    // What an on-screen element's scale is multiplied by at that size, to follow the world.
    float ScreenFollowAt(float orthographicSize) const;
    // What an on-screen element's scale is multiplied by on a screen whose region view is that size and
    // whose canvas is that tall, to follow the world's size against the HUD.
    float ShapeFollowAt(float regionSize, float canvasHeight) const;

    void Awake() override;
    void Start() override;
    void OnWillRender() override;

private:
    mutable float _lerpValue = 0;  // the blend of the last size asked for, before clamping
};
