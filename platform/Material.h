#pragma once
#include <string>

#include "platform/Math.h"

namespace zt {

// Looks shared by several renderers: changing a shared material changes every line that uses it.
// A texture may be a sheet of frames (columns x rows): the offset and scale pick the frame on show,
// and stepping them through the sheet scrolls the texture along the line frame by frame.
struct Material {
    std::string texture;  // a named pattern of the game's art; empty for a plain colour
    Color color{};
    Vec2 textureOffset{};
    Vec2 textureScale{1, 1};

    // How far through its sheet the frame on show is, from 0 (the top-left frame) to below 1: frames
    // run left to right along a row and the rows from the top down. A whole texture is at 0.
    float SheetPhase() const {
        const float w = textureScale.x, h = textureScale.y;
        if (!(w > 0 && w < 1) && !(h > 0 && h < 1)) return 0;
        const int columns = w > 0 && w < 1 ? static_cast<int>(1 / w + 0.5f) : 1;
        const int rows = h > 0 && h < 1 ? static_cast<int>(1 / h + 0.5f) : 1;
        const int column = columns > 1 ? static_cast<int>(textureOffset.x / w + 0.5f) : 0;
        const int row = rows > 1 ? static_cast<int>((1 - h - textureOffset.y) / h + 0.5f) : 0;
        const int frames = columns * rows;
        const int index = ((row * columns + column) % frames + frames) % frames;
        return static_cast<float>(index) / static_cast<float>(frames);
    }
};

}  // namespace zt
