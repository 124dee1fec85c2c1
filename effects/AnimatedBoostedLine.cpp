/*
 * Each drawn frame, asks AnimatedLine for the current tile and writes its offset and scale to the
 * boosted material, if one is set.
 */
#include "effects/AnimatedBoostedLine.h"

#include "effects/AnimatedLine.h"
#include "platform/Material.h"
#include "platform/Time.h"

void AnimatedBoostedLine::OnWillRender() {
    if (!HumMaterial_Boosted) return;
    const AnimatedLine::Tile t =
        AnimatedLine::TileAt(zt::Time::time(), uvAnimationTileX, uvAnimationTileY, framesPerSecond);
    HumMaterial_Boosted->textureOffset = t.offset;
    HumMaterial_Boosted->textureScale = t.scale;
}
