#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
struct Material;
}

// Plays a cable material's texture sheet: every frame it shows the tile for the game time, left to right
// along a row and the rows from the top down, and the sheet repeats. The material is shared, so every
// cable drawn with it hums in step. The tile is set when a frame is drawn.
class AnimatedLine : public zt::Component {
public:
    int uvAnimationTileX = 1;
    int uvAnimationTileY = 1;
    float framesPerSecond = 30;
    std::shared_ptr<zt::Material> HumMaterial;

    struct Tile {
        zt::Vec2 offset, scale;
    };
    // The tile on show at a game time, for a sheet of that many columns and rows (at least one each).
    static Tile TileAt(double seconds, int columns, int rows, float framesPerSecond);

    void OnWillRender() override;
};
