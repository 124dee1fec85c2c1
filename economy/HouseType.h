#pragma once
#include <cstdint>

// The kinds of house; types C to H have a window light that flickers, A and B have none.
enum class HouseType : std::int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };

inline bool HasWindowLight(HouseType type) { return type >= HouseType::C; }
