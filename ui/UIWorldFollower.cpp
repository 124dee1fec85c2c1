#include "ui/UIWorldFollower.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

// The billboard's rectangle is anchored at the canvas's bottom-left corner, so its anchored position is
// the screen point in canvas units. Placed when a frame is drawn, after the camera has moved for it.
void UIWorldFollower::OnWillRender() { Place(); }

void UIWorldFollower::Place() {
    auto* camera = zt::Camera::main();
    auto* rect = gameObject().GetComponent<zt::RectTransform>();
    if (!camera || !rect || !Target) return;
    auto* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    const zt::Vec3 screen = camera->WorldToScreenPoint(Target->position() + WorldOffset);
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {screen.x / scale, screen.y / scale};
}
