#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/FloatText.h"

namespace {

TEST(FloatTextTest, ShortestDoubleGivesTheSameFloatBackAndReadsShort) {
    EXPECT_EQ(zt::ShortestDouble(0.6f), 0.6);
    EXPECT_EQ(zt::ShortestDouble(0.1f), 0.1);
    EXPECT_EQ(zt::ShortestDouble(5.0f), 5.0);
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(static_cast<float>(zt::ShortestDouble(f)), f) << std::bit_cast<std::uint32_t>(f);
    }
}

}  // namespace
