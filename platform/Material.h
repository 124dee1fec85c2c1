#pragma once
#include <string>

#include "platform/Math.h"

namespace zt {

// Looks shared by several renderers: changing a shared material changes every line that uses it.
struct Material {
    std::string texture;  // a named pattern of the game's art; empty for a plain colour
    Color color{};
    Vec2 textureOffset{};
    Vec2 textureScale{1, 1};
};

}  // namespace zt
