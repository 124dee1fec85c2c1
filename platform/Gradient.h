#pragma once
#include <vector>

#include "platform/Math.h"

namespace zt {

// A colour that changes along a span from 0 to 1, such as a particle's colour over its life: colour keys
// and alpha keys, each blended linearly between its two neighbours and held past the first and the last.
// With no keys of a kind it is opaque white in that kind.
class Gradient {
public:
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

    // The colour at `time`, clamped to 0 to 1 (alpha from the alpha keys; a key's own alpha is ignored).
    Color Evaluate(float time) const;

    const std::vector<ColorKey>& colorKeys() const { return _colors; }
    const std::vector<AlphaKey>& alphaKeys() const { return _alphas; }

private:
    std::vector<ColorKey> _colors;  // in time order
    std::vector<AlphaKey> _alphas;
};

}  // namespace zt
