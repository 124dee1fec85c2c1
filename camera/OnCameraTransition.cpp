/*
 * Turns the main camera's orthographic size into scales for three groups of transforms. Awake
 * records the built scales, and OnWillRender writes each scale afresh from those records, so
 * nothing accumulates between frames. The dials take the zoom blend alone; the billboards are also
 * multiplied by the screen and shape factors.
 */
#include "camera/OnCameraTransition.h"

#include <algorithm>

#include "camera/CameraMovements.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Transform.h"

using zt::Vec3;

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

// Has to run before the first OnWillRender: read after a zoomed-out frame, an already enlarged
// scale would become the base.
void OnCameraTransition::Awake() {
    if (!Billboards.empty() && Billboards.front()) {
        BillboardSmallScale = Billboards.front()->localScale;
        BillboardBigScale = BillboardSmallScale * ScaleMult;
    }
    if (!Voltameters.empty() && Voltameters.front()) {
        VoltameterSmallScale = Voltameters.front()->localScale;
        VoltameterBigScale = VoltameterSmallScale * ScaleMult;
    }
    if (MainBillboard) {
        MainBillboardSmallScale = MainBillboard->localScale;
        MainBillboardBigScale = MainBillboardSmallScale * ScaleMult;
    }
}

void OnCameraTransition::Start() {
    if (!MainCamera) MainCamera = zt::Camera::main();
}

float OnCameraTransition::BlendAt(float size) const {
    // Without a span between the thresholds the division below would fail, so the blend becomes a
    // step.
    if (BigSize <= SmallSize) return size > SmallSize ? 1.f : 0.f;
    _lerpValue = (size - SmallSize) / (BigSize - SmallSize);
    return std::clamp(_lerpValue, 0.f, 1.f);
}

float OnCameraTransition::ScreenFollowAt(float size) const { return size > SmallSize ? SmallSize / size : 1.f; }

float OnCameraTransition::ShapeFollowAt(float regionSize, float canvasHeight) const {
    if (regionSize <= 0 || canvasHeight <= 0 || BuiltUnitsPerWorldUnit <= 0) return 1.f;
    const float unitsPerWorldUnit = canvasHeight / (2 * regionSize);
    // Region size 9.6 on a canvas 1440 high gives 1440 / 19.2 = 75, so 0.75 of a built 100. The
    // inner min keeps the lower bound from passing the upper, as std::clamp requires.
    return std::clamp(unitsPerWorldUnit / BuiltUnitsPerWorldUnit, std::min(SmallestShapeFollow, 1.f), 1.f);
}

void OnCameraTransition::OnWillRender() {
    if (!MainCamera) return;
    // The region views' size follows the screen's shape: so do the thresholds.
    if (auto* sizes = CameraMovements::instance.get(); sizes && sizes->RegionSize() > 0) {
        SmallSize = sizes->RegionSize();
        BigSize = 2 * SmallSize;
    }
    const float size = MainCamera->orthographicSize;
    const float t = BlendAt(size);
    const float shape = ScreenCanvas ? ShapeFollowAt(SmallSize, ScreenCanvas->CanvasSize().y) : 1.f;
    const float follow = ScreenFollowAt(size) * shape;
    for (zt::Transform* v : Voltameters)
        if (v) v->localScale = Lerp(VoltameterSmallScale, VoltameterBigScale, t);
    for (zt::Transform* b : Billboards)
        if (b) b->localScale = Lerp(BillboardSmallScale, BillboardBigScale, t) * follow;
    if (MainBillboard) MainBillboard->localScale = Lerp(MainBillboardSmallScale, MainBillboardBigScale, t) * follow;
}
