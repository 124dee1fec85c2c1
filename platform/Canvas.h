#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {

// The root of a screen-space user interface laid out on a reference resolution. The shorter side of the
// screen decides the scale, so the layout keeps its proportions and anchors hold elements to the edges.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    float scaleFactor() const;
    // The canvas size in canvas units for the current screen.
    Vec2 CanvasSize() const;

    // Every shown graphic of every shown canvas, in drawing order (the last one is on top): canvases
    // by sorting order, and within a canvas depth first, a parent before its children, siblings in order.
    // A canvas inside another, while enabled, is drawn by its own sorting order with everything under
    // it (lifting an element above the rest without moving it from its place in the hierarchy); while
    // disabled it is drawn in place, as part of the canvas above it.
    static std::vector<class Graphic*> GraphicsInDrawOrder();
};

}  // namespace zt
