/*
 * Turns a time into one tile of a texture sheet and moves the shared material to it; no frame
 * counter is kept.
 */
#include "effects/AnimatedLine.h"

#include <algorithm>
#include <cstdint>

#include "platform/Material.h"
#include "platform/Time.h"

AnimatedLine::Tile AnimatedLine::TileAt(double seconds, int columns, int rows, float framesPerSecond) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    const auto frame = static_cast<std::int64_t>(seconds * framesPerSecond);
    const std::int64_t tiles = static_cast<std::int64_t>(columns) * rows;
    // A C++ remainder keeps the dividend's sign, so this folds negative frames back into range:
    // with 8 tiles, frame -3 gives 5.
    const std::int64_t index = ((frame % tiles) + tiles) % tiles;
    const auto column = static_cast<int>(index % columns);
    const auto row = static_cast<int>(index / columns);
    const zt::Vec2 size{1.f / columns, 1.f / rows};
    // Vertical offsets count from the bottom: with 2 rows, row 0 gets 1 - 0.5 - 0 = 0.5.
    return {{column * size.x, 1 - size.y - row * size.y}, size};
}

void AnimatedLine::OnWillRender() {
    if (!HumMaterial) return;
    const Tile t = TileAt(zt::Time::time(), uvAnimationTileX, uvAnimationTileY, framesPerSecond);
    HumMaterial->textureOffset = t.offset;
    HumMaterial->textureScale = t.scale;
}
