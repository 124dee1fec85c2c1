#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {

class Canvas;

// The anchored rectangle of a user-interface element, in canvas units (y up). Anchors are fractions of
// the parent's rectangle; with both anchors equal the element keeps `sizeDelta`, with them apart it
// stretches and `sizeDelta` is added to the anchored span. The object's scale applies about the pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Shorthands for the usual layouts.
    void Anchor(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle before this element's own scale, in its parent's space.
    Rect LocalRect() const;
    // The rectangle in canvas units, with every scale of the chain applied.
    Rect CanvasRect() const;
    // The rectangle in screen pixels (origin bottom-left).
    Rect ScreenRect() const;
    Canvas* canvas() const;

private:
    struct Map {
        float sx = 1, sy = 1, tx = 0, ty = 0;
        Vec2 Apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    };
    struct Placement {
        Rect local;          // LocalRect
        Map parentToCanvas;  // from this element's parent-space coordinates to canvas units
    };
    // Both in one walk up the chain of parents.
    Placement Place() const;

    mutable Canvas* _canvas = nullptr;
    mutable std::uint64_t _canvasAt = 0;
};

}  // namespace zt
