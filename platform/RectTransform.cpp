/*
 * Works out where an element lies by walking up its parents. Place() recurses to the top and comes
 * back down with two results: the element's rectangle before its own scale, and a map from its
 * parent's space to canvas units. CanvasRect() adds the element's own scale and applies the map,
 * and ScreenRect() multiplies by the canvas's scale factor. Only the canvas lookup is cached; the
 * rectangles are computed anew at each call.
 */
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
    // In a parent 100 wide, left 10 and right 30 give position -10 and size -40: the element is 60
    // wide with its pivot at 40, so it runs from 10 to 70.
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    sizeDelta = {-(left + right), -(bottom + top)};
}

// Asked for by every placement: kept until a parent, an activity, or a life of an object or a component
// changes anywhere.
Canvas* RectTransform::canvas() const {
    if (_canvasAt != GameObject::hierarchyVersion()) {
        _canvas = gameObject().GetComponentInParent<Canvas>(true);
        _canvasAt = GameObject::hierarchyVersion();
    }
    return _canvas;
}

RectTransform::Placement RectTransform::Place() const {
    Transform* p = transform().parent();
    if (!p)
        if (const Canvas* own = gameObject().GetComponent<Canvas>()) {
            // A canvas at the top of the hierarchy fills its whole size, whatever its own anchors
            // say.
            Vec2 size = own->CanvasSize();
            return {{0, 0, size.x, size.y}, {}};
        }
    Rect pr;
    Map up{};
    if (auto* prt = p ? p->gameObject().GetComponent<RectTransform>() : nullptr) {
        const Placement parent = prt->Place();
        pr = parent.local;
        Vec3 s = p->localScale;
        Vec2 piv{pr.x + pr.w * prt->pivot.x, pr.y + pr.h * prt->pivot.y};
        // parent-space of the child == local space of the parent: scale about the parent's pivot, then up.
        const Map& u = parent.parentToCanvas;
        // Scaling about the pivot keeps the pivot in place: at pivot 50 and scale 2 the offset is
        // -50, so 50 stays 50 and 60 becomes 70.
        Map own{s.x, s.y, piv.x - piv.x * s.x, piv.y - piv.y * s.y};
        // The parent's scale applies first and the map further up second, so the parent's offset
        // is itself scaled by the outer map.
        up = {u.sx * own.sx, u.sy * own.sy, u.sx * own.tx + u.tx, u.sy * own.ty + u.ty};
    } else {
        Canvas* c = canvas();
        Vec2 size = c ? c->CanvasSize() : Vec2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        pr = {0, 0, size.x, size.y};
    }
    float ax0 = pr.x + pr.w * anchorMin.x, ay0 = pr.y + pr.h * anchorMin.y;
    float ax1 = pr.x + pr.w * anchorMax.x, ay1 = pr.y + pr.h * anchorMax.y;
    float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    // The pivot sits at the anchor reference point moved by anchoredPosition.
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {{px - w * pivot.x, py - h * pivot.y, w, h}, up};
}

Rect RectTransform::LocalRect() const { return Place().local; }

Rect RectTransform::CanvasRect() const {
    const Placement placed = Place();
    const Rect& r = placed.local;
    Vec3 s = transform().localScale;
    Vec2 piv{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
    // Place() leaves this element's own scale out, so it is applied here, about the pivot, before
    // the map of the parents.
    Rect scaled{piv.x - (piv.x - r.x) * s.x, piv.y - (piv.y - r.y) * s.y, r.w * s.x, r.h * s.y};
    const Map& m = placed.parentToCanvas;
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
