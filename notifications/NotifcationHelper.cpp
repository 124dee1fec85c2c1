/*
 * Projects world points to the screen, tests whether they are in view and, for those that are not,
 * finds the border point and angle of an arrow.
 */
#include "notifications/NotifcationHelper.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/Screen.h"

zt::Vec3 NotifcationHelper::GetScreenPosition(const zt::Camera& mainCamera, zt::Vec3 targetPosition) {
    return mainCamera.WorldToScreenPoint(targetPosition);
}

bool NotifcationHelper::IsTargetVisible(zt::Vec3 p) {
    return p.z > 0 && p.x > 0 && p.x < static_cast<float>(zt::Screen::width()) && p.y > 0 &&
           p.y < static_cast<float>(zt::Screen::height());
}

void NotifcationHelper::GetArrowIndicatorPositionAndAngle(zt::Vec3& screenPosition, float& angle, zt::Vec3 screenCentre,
                                                          zt::Vec3 screenBounds) {
    zt::Vec3 p = screenPosition - screenCentre;
    // A point behind the camera projects mirrored through the centre, so without the flip the
    // arrow would point the opposite way.
    if (p.z < 0) p = p * -1.f;
    angle = std::atan2(p.y, p.x);
    const float slope = std::tan(angle);
    const float x = p.x > 0 ? screenBounds.x : -screenBounds.x;
    // Tries the side border first: half-size 100 by 50 and p = (30, 60) give slope 2 and y = 200,
    // above 50, so the top border is used at x = 25.
    const float y = slope * x;
    zt::Vec3 border{x, y, 0};
    // A line too steep for the side borders meets the top or the bottom one (a slope of zero never does).
    if (y > screenBounds.y)
        border = {screenBounds.y / slope, screenBounds.y, 0};
    else if (y < -screenBounds.y)
        border = {-screenBounds.y / slope, -screenBounds.y, 0};
    screenPosition = screenCentre + border;
}
