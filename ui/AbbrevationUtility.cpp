#include "ui/AbbrevationUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ui/Settings.h"

namespace {

std::optional<std::string> NonFiniteText(double number)
{
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// The exact decimal digits of an integral double. Printing the value itself rather than converting
// it to an integer type keeps every magnitude up to the largest double defined; below 2^63 the integer
// conversion is exact and much quicker.
std::string IntegralDigits(double integral)
{
    char buffer[400];
    // Adding zero turns -0 into +0, so a whole part of zero never reads "-0".
    integral += 0.0;
    std::to_chars_result end{};
    if (integral >= 0 && integral < 9.2e18)
        end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(integral));
    else
        end = std::to_chars(buffer, buffer + sizeof buffer, integral, std::chars_format::fixed, 0);
    return std::string(buffer, end.ptr);
}

// Adds one to a text of decimal digits.
void Increment(std::string& digits)
{
    auto i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) digits.insert(digits.begin(), '1');
    else ++digits[i - 1];
}

// The magnitude of `value` with exactly `decimals` decimals: first written with 15 significant
// digits, then that decimal text rounded to nearest with halves away from zero, so 0.35 (stored as
// 0.34999...) gives 0.4 like the amount the player reads.
std::string RoundedMagnitude(double value, int decimals)
{
    char buffer[32] = {};
    // d.dddddddddddddde+XX, as printf's %.14e writes it.
    std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 14);
    const std::string significant = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    const int integerDigits = std::atoi(buffer + 17) + 1;

    std::string integer = "0";
    std::string fraction;
    if (integerDigits <= 0) {
        fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + significant;
    } else if (integerDigits >= 15) {
        integer = significant + std::string(static_cast<std::size_t>(integerDigits - 15), '0');
    } else {
        integer = significant.substr(0, static_cast<std::size_t>(integerDigits));
        fraction = significant.substr(static_cast<std::size_t>(integerDigits));
    }
    const auto kept = static_cast<std::size_t>(decimals);
    fraction.resize(std::max(fraction.size(), kept + 1), '0');

    std::string digits = integer + fraction.substr(0, kept);
    if (fraction[kept] >= '5') Increment(digits);
    if (kept == 0) return digits;
    const std::size_t point = digits.size() - kept;
    return digits.substr(0, point) + '.' + digits.substr(point);
}

// A pattern like "0.##": the rounded value with its optional trailing zero decimals dropped.
std::string OptionalDecimals(double value, int decimals)
{
    std::string text = RoundedMagnitude(value, decimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The pattern "#,0": the whole number with "," between groups of three digits.
std::string Grouped(std::int64_t num)
{
    const std::uint64_t magnitude = num < 0 ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
    const std::string digits = std::to_string(magnitude);
    std::string text = num < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace

std::string AbbrevationUtility::AbbreviateNumber(double number)
{
    return AbbreviateNumber(number, Settings::notation());
}

std::string AbbrevationUtility::AbbreviateNumber(double number, Settings::Notation notation)
{
    if (auto text = NonFiniteText(number)) return *text;
    const double magnitude = std::fabs(number);
    if (notation == Settings::Notation::Scientific && magnitude >= 1000) {
        // The first three digits, truncated as the letters are, and the power of ten: 1.23e15.
        const std::string digits = IntegralDigits(std::floor(magnitude));
        const std::string sign = number < 0 ? "-" : "";
        return sign + digits.substr(0, 1) + "." + digits.substr(1, 2) + "e" + std::to_string(digits.size() - 1);
    }
    for (auto entry = abbrevations.rbegin(); entry != abbrevations.rend(); ++entry) {
        const auto& [divisor, suffix] = *entry;
        if (magnitude < static_cast<double>(divisor)) continue;

        // Whole part and remainder come from the exact decimal digits of the amount: the split is
        // what dividing by the divisor and taking the remainder give, without the rounding of a
        // double quotient that can push a whole part up by one next to a remainder of .99.
        const std::string digits = IntegralDigits(std::floor(magnitude));
        const std::size_t zeros = std::to_string(divisor).size() - 1;
        std::string whole = digits.substr(0, digits.size() - zeros);
        const std::string remainder = digits.substr(digits.size() - zeros);

        if (number < 0) {
            // Rounded towards negative infinity, and a remainder that is never positive shows no decimals.
            const bool fractionLeft = magnitude != std::floor(magnitude) || remainder.find_first_not_of('0') != std::string::npos;
            if (fractionLeft) Increment(whole);
            return "-" + whole + suffix;
        }
        // The remainder reaches a tenth of the divisor exactly when its leading digit is not 0.
        if (remainder.front() == '0') return whole + suffix;
        return whole + "." + remainder.substr(0, suffix == "K" ? 1 : 2) + suffix;
    }

    std::string text = RoundedMagnitude(number, 1);
    const bool roundsToZero = text.find_first_not_of("0.") == std::string::npos;
    return number < 0 && !roundsToZero ? "-" + text : text;
}

std::string AbbrevationUtility::FormatNumber(std::int64_t num)
{
    const double value = static_cast<double>(num);
    if (num >= 100'000'000) return OptionalDecimals(value / 1'000'000.0, 1) + "M";
    if (num >= 1'000'000) return OptionalDecimals(value / 1'000'000.0, 2) + "M";
    if (num >= 100'000) return OptionalDecimals(value / 1'000.0, 1) + "k";
    if (num >= 10'000) return OptionalDecimals(value / 1'000.0, 2) + "k";
    return Grouped(num);
}

std::string AbbrevationUtility::RoundScoreAbbreviator(float number)
{
    if (auto text = NonFiniteText(number)) return *text;
    const float remainder = std::fmod(number, 1000.0f);
    const float whole = std::floor(number / 1000.0f);
    std::string text = IntegralDigits(whole);
    // Above 100 the remainder has three integer digits; its first one is the decimal shown.
    if (remainder > 100.0f) {
        text += '.';
        text += static_cast<char>('0' + static_cast<int>(remainder) / 100);
    }
    return text + "K";
}
