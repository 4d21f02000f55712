#pragma once
// The x87 extended format, in which every intermediate result is kept: a sign
// bit over a 15-bit biased exponent, and a 64-bit significand whose leading
// bit is stored, not implied.

#include <cstdint>

namespace vexil {

inline constexpr int x87SignificandBits = 64;       // leading bit included
inline constexpr int x87MinExponent = -16382;       // of the smallest normal number
inline constexpr int x87MaxExponent = 16383;        // of the largest finite number
inline constexpr int x87Bias = 1 - x87MinExponent;  // 16383
inline constexpr std::uint16_t x87SignBit = 0x8000;
inline constexpr std::uint16_t x87ExponentMask = 0x7FFF;  // all ones: infinities and NaNs
inline constexpr std::uint64_t x87LeadingBit = std::uint64_t{1} << 63;

}  // namespace vexil
