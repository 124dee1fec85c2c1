#pragma once
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zt {

// The double whose shortest decimal text is that of the float: written as JSON it reads "0.6", not
// "0.6000000238418579", and it turns back into the same float. Non-finite values pass unchanged.
inline double ShortestDouble(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    const double shortest = std::strtod(text, nullptr);
    return static_cast<float>(shortest) == value ? shortest : value;  // never trade exactness for looks
}

// How a text reads as a decimal number.
enum class DecimalRead { Number, NotANumber, TooLarge, TooSmall };

// Reads the whole of `text` as a finite decimal number into `value`: "12", "+2.5", "-3", "1e9"; no spaces,
// no hexadecimal, no infinity or NaN. A number that no double can hold is told apart from a text that is
// no number: 1e400 is TooLarge, 1e-400 TooSmall.
inline DecimalRead ReadDecimal(std::string_view text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
        if (first == last || *first == '+' || *first == '-') return DecimalRead::NotANumber;
    }
    if (first == last) return DecimalRead::NotANumber;
    double read = 0;
    const auto [end, ec] = std::from_chars(first, last, read);
    if (end != last) return DecimalRead::NotANumber;
    if (ec == std::errc::result_out_of_range)
        return std::fabs(std::strtod(std::string(first, last).c_str(), nullptr)) < 1 ? DecimalRead::TooSmall : DecimalRead::TooLarge;
    if (ec != std::errc() || !std::isfinite(read)) return DecimalRead::NotANumber;
    value = read;
    return DecimalRead::Number;
}

}  // namespace zt
