#pragma once
#include <string>

#include "platform/Crypto.h"

// Bytes as lower-case hexadecimal, the form of the hand-checked fixtures.
inline std::string Hex(const zt::Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}
