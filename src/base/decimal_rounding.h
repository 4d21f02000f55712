#pragma once
// A typed decimal number rounded to the x87 extended format in integer
// arithmetic alone, so that every platform reads the same bits whatever its
// long double is, and taken as the working type Extended.

#include "base/extended.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexil {

// The x87 encoding of a value: bit 15 of signAndExponent is the sign, bits 0
// to 14 the biased exponent (0 for zero and subnormals, 0x7FFF for
// infinity); the significand has its leading bit written out at bit 63.
struct ExtendedEncoding {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    friend bool operator==(const ExtendedEncoding&, const ExtendedEncoding&) = default;
};

// Largest value of the digits: eighteen nines.
inline constexpr std::uint64_t maxDecimalDigitsValue = 999'999'999'999'999'999;

// The most significant digits a typed number keeps: those that
// maxDecimalDigitsValue holds.
inline constexpr std::size_t maxSignificantDigits = 18;

// digitsValue x 10^exponent, digitsValue from 1 to maxDecimalDigitsValue,
// correctly rounded to a 64-bit significand (to nearest, ties to even):
// below 2^-16382 the significand loses bits as the x87 unit's subnormals do,
// a value at most half the smallest subnormal is +0, and one that rounds to
// 2^16384 or beyond is +infinity. Any exponent is allowed.
ExtendedEncoding nearestExtendedEncoding(std::uint64_t digitsValue, std::int64_t exponent);

// digits (1 to maxSignificantDigits of them, the first not "0") times ten to
// `exponent`, correctly rounded to a 64-bit significand, in integer
// arithmetic: the same bits on every platform.
Extended nearestExtended(std::string_view digits, std::int64_t exponent);

}  // namespace vexil
