/*
 * Checks that zt::ShortestDouble turns a float into the double its short decimal literal names,
 * without losing the float, and that zt::ReadDecimal accepts only complete finite decimals and
 * tells the kinds of refusal apart.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/FloatText.h"

namespace {

TEST(FloatTextTest, ShortestDoubleGivesTheSameFloatBackAndReadsShort) {
    // A plain widening of 0.6f gives about 0.6000000238, so this exact comparison would fail for a
    // mere cast.
    EXPECT_EQ(zt::ShortestDouble(0.6f), 0.6);
    EXPECT_EQ(zt::ShortestDouble(0.1f), 0.1);
    EXPECT_EQ(zt::ShortestDouble(5.0f), 5.0);
    // The fixed seed draws the same bit patterns on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // NaN compares unequal to itself and would fail the check below.
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(static_cast<float>(zt::ShortestDouble(f)), f) << std::bit_cast<std::uint32_t>(f);
    }
}

TEST(FloatTextTest, ReadDecimalTakesWholeFiniteDecimalsAndNamesWhatElseItIs) {
    using zt::DecimalRead;
    const struct {
        const char* text;
        DecimalRead read;
        double value;
    } cases[] = {
        {"12", DecimalRead::Number, 12},       {"+2.5", DecimalRead::Number, 2.5},  {"-3", DecimalRead::Number, -3},
        {"1e9", DecimalRead::Number, 1e9},     {"0", DecimalRead::Number, 0},       {"", DecimalRead::NotANumber, 0},
        {"+", DecimalRead::NotANumber, 0},     {"++1", DecimalRead::NotANumber, 0}, {"+-1", DecimalRead::NotANumber, 0}, {"0x10", DecimalRead::NotANumber, 0},
        {"1 ", DecimalRead::NotANumber, 0},    {" 1", DecimalRead::NotANumber, 0},  {"inf", DecimalRead::NotANumber, 0},
        {"nan", DecimalRead::NotANumber, 0},   {"abc", DecimalRead::NotANumber, 0}, {"1e400", DecimalRead::TooLarge, 0},
        {"-1e400", DecimalRead::TooLarge, 0},  {"1e-400", DecimalRead::TooSmall, 0},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a changed value shows that ReadDecimal wrote to it.
        double value = -1;
        EXPECT_EQ(zt::ReadDecimal(c.text, value), c.read) << c.text;
        if (c.read == DecimalRead::Number) EXPECT_EQ(value, c.value) << c.text;
        else EXPECT_EQ(value, -1) << c.text;  // untouched
    }
}

}  // namespace
