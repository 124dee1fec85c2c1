#pragma once
#include <cstdint>
#include <random>

namespace zt {

// The game's random numbers; tests seed it for repeatable runs.
class Random {
public:
    // A float in the closed range [min, max].
    static float Range(float min, float max);
    // An integer in the half-open range [min, max); min when the range is empty.
    static int Range(int min, int max);
    static float value() { return Range(0.f, 1.f); }
    static void Seed(std::uint32_t seed) { Engine().seed(seed); }

private:
    static std::mt19937& Engine();
};

}  // namespace zt
