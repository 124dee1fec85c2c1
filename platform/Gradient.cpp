/*
 * Samples a colour along a span from two separate key lists. The constructor clamps and sorts both
 * lists, and Along relies on that order when it walks neighbouring pairs; Evaluate runs Along once
 * for colour and once for alpha, then joins the results.
 */
#include "platform/Gradient.h"

#include <algorithm>
#include <cmath>

namespace zt {

namespace {
template <class Key, class Value, class Blend>
Value Along(const std::vector<Key>& keys, float time, Value none, Value Key::*value, Blend blend) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return keys.front().*value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time > b.time) continue;
        // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4, a quarter of the way.
        const float span = b.time - a.time;
        return blend(a.*value, b.*value, span > 0 ? (time - a.time) / span : 1.f);
    }
    return keys.back().*value;
}
}  // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : _colors(std::move(colors)), _alphas(std::move(alphas)) {
    // A key out of the span is held at its edge; a time that is no number would make the order meaningless.
    for (ColorKey& k : _colors) k.time = std::isfinite(k.time) ? std::clamp(k.time, 0.f, 1.f) : 0.f;
    for (AlphaKey& k : _alphas) k.time = std::isfinite(k.time) ? std::clamp(k.time, 0.f, 1.f) : 0.f;
    // The sort is stable, so keys sharing a time keep their given order and make a step from the
    // first to the last of them.
    std::stable_sort(_colors.begin(), _colors.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(_alphas.begin(), _alphas.end(), [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    time = std::isfinite(time) ? std::clamp(time, 0.f, 1.f) : 0.f;
    Color c = Along(_colors, time, Color{}, &ColorKey::color, [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    });
    // This overwrites whatever alpha a colour key held at either end brought along.
    c.a = Along(_alphas, time, 1.f, &AlphaKey::alpha, [](float a, float b, float t) { return a + (b - a) * t; });
    return c;
}

}  // namespace zt
