/*
 * Tables of inputs and exact texts pin down three number formatters that differ in how they
 * shorten. AbbreviateNumber goes from K up to Q and cuts decimals off, FormatNumber goes to k and
 * M and rounds, and RoundScoreAbbreviator expresses the score in thousands. Each test builds a
 * table of Case rows and loops over it. The checks are EXPECT_EQ, so a failing row reports its
 * input and the rows after it still run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ui/AbbrevationUtility.h"

namespace {

// Number matches the argument type of the formatter under test, so a literal is rounded to that
// type before the call: 1'999.9999f is stored slightly below 2000 and must still read 1.9K.
template <typename Number>
struct Case {
    Number input;
    std::string expected;
};

// The whole part of the largest double divided by 10^18, written in full.
const std::string kLargestWhole =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045895"
    "35143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423045832"
    "369032229481658085593321233482747978262041447231687381771809192998812";

TEST(AbbrevationUtility, AbbreviateNumberBelowOneThousand)
{
    // Amounts below one thousand keep one decimal, even a zero. The suffix depends on the amount
    // before rounding, so 999.96 reads 1000.0 and not 1K; 999.9999999999999, the last double below
    // 1000, guards the same edge.
    const std::vector<Case<double>> cases{
        {0.0, "0.0"},
        {5.0, "5.0"},
        {999.94, "999.9"},
        {999.96, "1000.0"},
        {999.95, "1000.0"},
        {999.9999999999999, "1000.0"},
        // Halves away from zero on the 15-digit form, though the stored doubles lie just below the half.
        {0.35, "0.4"},
        {2.25, "2.3"},
        {0.15, "0.2"},
        {-0.35, "-0.4"},
        {-500.0, "-500.0"},
        {-999.96, "-1000.0"},
        // An amount that rounds to zero reads as zero, never "-0.0".
        {-0.04, "0.0"},
        {-0.0, "0.0"},
        {5e-324, "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.input), c.expected) << "input " << c.input;
}

TEST(AbbrevationUtility, AbbreviateNumberSuffixesAndTruncatedDecimals)
{
    // Decimals are cut, not rounded: 999,999 stays 999.9K. K shows one decimal and the larger
    // suffixes two, and the rows expect a fraction below one tenth to vanish, so 1.05 million
    // reads 1M while 1.5 million reads 1.50M. 999'999'999'999'999'872 is the last double below
    // 10^18 and must still take the q.
    const std::vector<Case<double>> cases{
        {1e3, "1K"},
        {1e6, "1M"},
        {1e9, "1B"},
        {1e12, "1T"},
        {1e15, "1q"},
        {1e18, "1Q"},
        {999'999.0, "999.9K"},
        {999'999'999.0, "999.99M"},
        {999'999'999'999.0, "999.99B"},
        {999'999'999'999'999.0, "999.99T"},
        {999'999'999'999'999'872.0, "999.99q"},
        {1'099.0, "1K"},
        {1'100.0, "1.1K"},
        {1'999.0, "1.9K"},
        {1'999.9999999999998, "1.9K"},
        {12'345.0, "12.3K"},
        {1'234.5, "1.2K"},
        {1'234'567.0, "1.23M"},
        {123'456'789.0, "123.45M"},
        {1'500'000.0, "1.50M"},
        {1'050'000.0, "1M"},
        {2.5e12, "2.50T"},
        {1.02e12, "1T"},
        {1.5e15, "1.50q"},
        {3.25e18, "3.25Q"},
        // Stored as 9769.99999... quintillions; the whole part follows the stored amount.
        {9770e18, "9769.99Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.input), c.expected) << "input " << c.input;
}

TEST(AbbrevationUtility, AbbreviateNumberNegativeRoundsTheWholePartDown)
{
    // A negative amount loses its decimals and its whole part goes down, away from zero: -5,500 is
    // -5.5 thousand and reads -6K. The unit is settled first, so -999,999.5 becomes -1000K rather
    // than -1M.
    const std::vector<Case<double>> cases{
        {-1e3, "-1K"},
        {-5'000.0, "-5K"},
        {-5'500.0, "-6K"},
        {-1'000.5, "-2K"},
        {-999'999.5, "-1000K"},
        {-1e6, "-1M"},
        {-1.5e15, "-2q"},
        {-3.25e18, "-4Q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.input), c.expected) << "input " << c.input;
}

TEST(AbbrevationUtility, AbbreviateNumberBeyondTheRangeHasADefinedText)
{
    constexpr double largest = std::numeric_limits<double>::max();
    // Q is the last suffix, so beyond it the whole part simply grows; the rows around 2147483648
    // cross the limit of a 32-bit integer. The rows for the largest double append the last two
    // whole digits themselves, because the sign changes them: 50.40 is kept when positive and goes
    // down to 51 when negative.
    const std::vector<Case<double>> cases{
        // Stored as 2147483646.99999994... quintillions: a double quotient would round the whole part up.
        {2147483647e18, "2147483646.99Q"},
        {2147483648e18, "2147483648Q"},
        {-2147483648e18, "-2147483648Q"},
        {1e30, "1000000000000Q"},
        {largest, kLargestWhole + "50.40Q"},
        {-largest, "-" + kLargestWhole + "51Q"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.input), c.expected) << "input " << c.input;
}

TEST(AbbrevationUtility, FormatNumberTable)
{
    // Values below 10,000 are written out with commas, and so are the negative ones, however
    // large. Above that the text is rounded to two decimals, or to one from 100 units on, without
    // trailing zeros: 12,345 gives 12.35k and 123,456 gives 123.5k. The unit is chosen before
    // rounding, hence 1000k for 999,999. The smallest 64-bit value has no positive counterpart, so
    // it catches code that negates first.
    const std::vector<Case<std::int64_t>> cases{
        {0, "0"},
        {999, "999"},
        {1'000, "1,000"},
        {9'999, "9,999"},
        {10'000, "10k"},
        {12'345, "12.35k"},
        // 10.005 is stored below the half; its 15-digit form is not.
        {10'005, "10.01k"},
        {99'999, "100k"},
        {100'000, "100k"},
        {123'456, "123.5k"},
        {999'999, "1000k"},
        {1'000'000, "1M"},
        {1'234'567, "1.23M"},
        {1'500'000, "1.5M"},
        {99'999'999, "100M"},
        {100'000'000, "100M"},
        {123'456'789, "123.5M"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854.8M"},
        {-1, "-1"},
        {-10'000, "-10,000"},
        {-1'234'567, "-1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtility::FormatNumber(c.input), c.expected) << "input " << c.input;
}

TEST(AbbrevationUtility, RoundScoreAbbreviatorTable)
{
    // The unit is K even below one thousand, so 500 reads 0.5K and 50 reads 0K. Decimals are cut,
    // and negative scores go down to a whole K: -50 gives -1K. The text for the largest float
    // starts 340282343 and not 340282346, because the quotient by 1000 is itself rounded to a
    // float.
    const std::vector<Case<float>> cases{
        {0.0f, "0K"},
        {-0.0f, "0K"},
        {50.0f, "0K"},
        {500.0f, "0.5K"},
        {1'100.0f, "1K"},
        {1'101.0f, "1.1K"},
        {1'999.9999f, "1.9K"},
        {1'234'567.0f, "1234.5K"},
        {-50.0f, "-1K"},
        {-1'500.0f, "-2K"},
        {std::numeric_limits<float>::max(), "340282343469402359241130679742758912.4K"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtility::RoundScoreAbbreviator(c.input), c.expected) << "input " << c.input;
}

} // namespace
