/*
 * Projects the target into screen space and sets the billboard's pivot and anchored position from
 * it. With several spots, each is tried on the real rectangle and measured there, so Place moves
 * the billboard while it is still choosing. PlaceAt and Covered use the main camera unchecked and
 * rely on Place having tested it.
 */
#include "ui/UIWorldFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace {

float Overlap(const zt::Rect& a, const zt::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Both sides must be positive, since two negative ones would multiply to a positive area.
    // Squares of side 10 at (0, 0) and (6, 7) overlap by 4 by 3, giving 12.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

// The billboard's rectangle is anchored at the canvas's bottom-left corner, so its anchored position is
// the screen point in canvas units. Placed when a frame is drawn, after the camera has moved for it.
void UIWorldFollower::OnWillRender() { Place(); }

void UIWorldFollower::Place() {
    auto* camera = zt::Camera::main();
    auto* rect = gameObject().GetComponent<zt::RectTransform>();
    if (!camera || !rect || !Target) return;
    auto* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    rect->anchorMin = rect->anchorMax = {0, 0};
    if (Spots.empty()) {
        PlaceAt(*rect, {WorldOffset, rect->pivot}, scale);
        return;
    }
    const Spot* best = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Spot& spot : Spots) {
        PlaceAt(*rect, spot, scale);
        const float covered = Covered(*rect);
        // The clear spot is already applied, so returning leaves the billboard there.
        if (covered <= 0) return;
        if (covered < least) least = covered, best = &spot;
    }
    // The last spot tried is still applied, so the best one has to be set again.
    PlaceAt(*rect, best ? *best : Spots.front(), scale);
}

void UIWorldFollower::PlaceAt(zt::RectTransform& rect, const Spot& spot, float canvasScale) const {
    const zt::Vec3 screen = zt::Camera::main()->WorldToScreenPoint(Target->position() + spot.worldOffset);
    rect.pivot = spot.pivot;
    // Screen pixels become canvas units: x 600 at scale 2 gives 300.
    rect.anchoredPosition = {screen.x / canvasScale, screen.y / canvasScale};
}

float UIWorldFollower::Covered(const zt::RectTransform& rect) const {
    const zt::Rect r = rect.ScreenRect();
    const float tolerance = 1;  // a pixel's rounding
    const float width = static_cast<float>(zt::Screen::width()), height = static_cast<float>(zt::Screen::height());
    if (r.x < -tolerance || r.y < -tolerance || r.x + r.w > width + tolerance || r.y + r.h > height + tolerance)
        return std::numeric_limits<float>::max();
    const zt::Camera& cam = *zt::Camera::main();
    float covered = 0;
    for (const zt::SpriteRenderer* s : KeepClear) {
        if (!s || !s->gameObject().activeInHierarchy()) continue;
        const zt::Rect w = s->WorldRect();
        const zt::Vec3 a = cam.WorldToScreenPoint({w.x, w.y, 0}), b = cam.WorldToScreenPoint({w.x + w.w, w.y + w.h, 0});
        // Sorts the projected corners into a rectangle with positive sides. Pictures that overlap
        // each other are counted separately.
        covered += Overlap(r, {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    return covered;
}
