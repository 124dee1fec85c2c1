/*
 * Converts between world units and screen pixels for an orthographic camera, using the view
 * rectangle around its position. Cameras join a shared list when enabled and leave it when
 * disabled, and main() searches that list.
 */
#include "platform/Camera.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace zt {

Camera* Camera::main() {
    for (Camera* c : _live)
        if (c->gameObject().tag == "MainCamera") return c;
    return nullptr;
}

void Camera::OnEnable() { _live.push_back(this); }
void Camera::OnDisable() { std::erase(_live, this); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

namespace {
Rect ViewAround(Vec3 c, float orthographicSize, float aspect) {
    // Size 5 on a 1080 by 1920 screen shows 10 units of height and 10 * 0.5625 = 5.625 of width.
    float h = orthographicSize * 2, w = h * aspect;
    return {c.x - w / 2, c.y - h / 2, w, h};
}
}  // namespace

Rect Camera::ViewRect() const { return ViewAround(transform().position(), orthographicSize, aspect()); }

// The camera's place is worked out once for both the view and the depth: the billboards and icons
// following the world ask for it every frame.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 c = transform().position();
    Rect v = ViewAround(c, orthographicSize, aspect());
    float px = (world.x - v.x) / v.w * Screen::width();
    float py = (world.y - v.y) / v.h * Screen::height();
    // The depth is measured from the camera, so it is negative for a point behind it.
    return {px, py, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 c = transform().position();
    Rect v = ViewAround(c, orthographicSize, aspect());
    // The inverse of WorldToScreenPoint: screen.z is a depth from the camera, and 0 gives a point
    // in the camera's own plane.
    return {v.x + screen.x / Screen::width() * v.w, v.y + screen.y / Screen::height() * v.h, c.z + screen.z};
}

}  // namespace zt
