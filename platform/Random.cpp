/*
 * Both ranges draw from one engine, seeded from the random device at first use, so Seed governs
 * every later draw.
 */
#include "platform/Random.h"

#include <cmath>

namespace zt {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Closed range: draw over [min, nextafter(max)).
    std::uniform_real_distribution<float> d(min, std::nextafter(max, INFINITY));
    float v = d(Engine());
    // Rounding can yield the upper bound itself, which lies just above max.
    return v > max ? max : v;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

}  // namespace zt
