#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ui/Settings.h"

// Turns every amount of money, cost, income and production into the short text the screens show.
//
// Amounts that no game can reach still get a defined text, so a transient value (the restore parks
// the largest double in the bank for a moment) never shows garbage:
// - an amount of 2^31 quintillions or more keeps the same rule with its whole part written in full,
//   for example 2^31 x 10^18 gives "2147483648Q" and the largest double a 291-digit whole part,
//   ".40" and "Q";
// - NaN gives "NaN", +infinity "Infinity" and -infinity "-Infinity".
// The pattern forms ("#0.0" and all of FormatNumber) always use "." and "," whatever the device's
// language, like the abbreviated forms, so one amount reads the same on every screen.
class AbbrevationUtility {
public:
    AbbrevationUtility() = delete;

    // Up to 999.9 as "#0.0", above with a one-letter suffix and at most two truncated decimals, or in
    // the scientific notation when the player chose it (see the other form).
    static std::string AbbreviateNumber(double number);
    // In the given notation: the letters as above, or from 1000 up three truncated digits and the
    // power of ten (1.23e15, -5.50e3); below 1000 both read "#0.0".
    static std::string AbbreviateNumber(double number, Settings::Notation notation);
    // "M" or "k" with up to two rounded decimals from ten thousand up, the grouped whole number below.
    static std::string FormatNumber(std::int64_t num);
    // The value in thousands with one truncated decimal and "K", computed in single precision.
    static std::string RoundScoreAbbreviator(float number);

private:
    static inline const std::map<std::int64_t, std::string> abbrevations{
        {1'000, "K"},
        {1'000'000, "M"},
        {1'000'000'000, "B"},
        {1'000'000'000'000, "T"},
        {1'000'000'000'000'000, "q"},
        {1'000'000'000'000'000'000, "Q"},
    };
};
