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

Rect Camera::ViewRect() const {
    Vec3 c = const_cast<Camera*>(this)->transform().position();
    float h = orthographicSize * 2, w = h * aspect();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Rect v = ViewRect();
    float px = (world.x - v.x) / v.w * Screen::width();
    float py = (world.y - v.y) / v.h * Screen::height();
    return {px, py, world.z - const_cast<Camera*>(this)->transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect v = ViewRect();
    return {v.x + screen.x / Screen::width() * v.w, v.y + screen.y / Screen::height() * v.h,
            const_cast<Camera*>(this)->transform().position().z + screen.z};
}

}  // namespace zt
