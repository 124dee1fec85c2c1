#include "platform/RectTransform.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace zt {

void RectTransform::Anchor(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    sizeDelta = {-(left + right), -(bottom + top)};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

Rect RectTransform::ParentRect() const {
    Transform* p = transform().parent();
    if (p) {
        if (auto* rt = p->gameObject().GetComponent<RectTransform>()) return rt->LocalRect();
    }
    Canvas* c = canvas();
    Vec2 size = c ? c->CanvasSize() : Vec2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return {0, 0, size.x, size.y};
}

Rect RectTransform::LocalRect() const {
    if (gameObject().GetComponent<Canvas>() && !transform().parent()) {
        Vec2 size = gameObject().GetComponent<Canvas>()->CanvasSize();
        return {0, 0, size.x, size.y};
    }
    Rect pr = ParentRect();
    float ax0 = pr.x + pr.w * anchorMin.x, ay0 = pr.y + pr.h * anchorMin.y;
    float ax1 = pr.x + pr.w * anchorMax.x, ay1 = pr.y + pr.h * anchorMax.y;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    // The pivot sits at the anchor reference point moved by anchoredPosition.
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

RectTransform::Map RectTransform::ParentToCanvas() const {
    Transform* p = transform().parent();
    if (!p) return {};
    auto* prt = p->gameObject().GetComponent<RectTransform>();
    if (!prt) return {};
    Map up = prt->ParentToCanvas();
    Rect r = prt->LocalRect();
    Vec3 s = p->localScale;
    Vec2 piv{r.x + r.w * prt->pivot.x, r.y + r.h * prt->pivot.y};
    // parent-space of the child == local space of the parent: scale about the parent's pivot, then up.
    Map own{s.x, s.y, piv.x - piv.x * s.x, piv.y - piv.y * s.y};
    return {up.sx * own.sx, up.sy * own.sy, up.sx * own.tx + up.tx, up.sy * own.ty + up.ty};
}

Rect RectTransform::CanvasRect() const {
    Rect r = LocalRect();
    Vec3 s = transform().localScale;
    Vec2 piv{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
    Rect scaled{piv.x - (piv.x - r.x) * s.x, piv.y - (piv.y - r.y) * s.y, r.w * s.x, r.h * s.y};
    Map m = ParentToCanvas();
    Vec2 a = m.Apply({scaled.x, scaled.y});
    return {a.x, a.y, scaled.w * m.sx, scaled.h * m.sy};
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    Canvas* c = canvas();
    float f = c ? c->scaleFactor() : 1.f;
    return {r.x * f, r.y * f, r.w * f, r.h * f};
}

}  // namespace zt
