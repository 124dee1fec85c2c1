#pragma once
#include <cstdlib>
#include <string>

// Reads "WxH" (such as "540x960") into two sizes from 1 to 8192; false when the text is not one.
inline bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos || x == 0) return false;
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (end == text.c_str() + x + 1 || *end != '\0' || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
