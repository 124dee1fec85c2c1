#pragma once
#include <charconv>
#include <cstdlib>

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

}  // namespace zt
