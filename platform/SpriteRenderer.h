#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {

// Draws a named picture of the game's art at the object's position, `size` world units wide and high
// (times the object's scale), centred on `pivot`.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color{};
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    int sortingOrder = 0;
    bool flipX = false;

    // The world rectangle covered, ignoring rotation.
    Rect WorldRect() const;
};

}  // namespace zt
