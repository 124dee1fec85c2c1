#pragma once
#include "platform/Math.h"

namespace zt {
class Camera;
}

// Screen projection for the icons and highlights that point at things in the world.
class NotifcationHelper {
public:
    // x and y in screen pixels from the bottom-left corner, z the depth in front of the camera.
    static zt::Vec3 GetScreenPosition(const zt::Camera& mainCamera, zt::Vec3 targetPosition);
    // In front of the camera and strictly inside the screen.
    static bool IsTargetVisible(zt::Vec3 screenPosition);
    // Moves an off-screen point onto the border of the rectangle of half-size `screenBounds` centred on
    // `screenCentre` along the line from the centre, and gives that line's angle in radians.
    static void GetArrowIndicatorPositionAndAngle(zt::Vec3& screenPosition, float& angle, zt::Vec3 screenCentre,
                                                  zt::Vec3 screenBounds);
};
