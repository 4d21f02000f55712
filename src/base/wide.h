#pragma once
// A 128-bit unsigned integer, wide enough to hold an exact product of two
// 64-bit significands, with the bit counts that normalising it needs.

#include <bit>
#include <cstdint>

namespace vexil {

__extension__ typedef unsigned __int128 Wide;  // GCC and Clang on every 64-bit target

// The zero bits above the leading one: 0 to 127, and 128 for zero.
constexpr int leadingZeros(Wide value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return std::countl_zero(high);
    return 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

// The bits up to the leading one included: 1 to 128, and 0 for zero.
constexpr int bitLength(Wide value) { return 128 - leadingZeros(value); }

}  // namespace vexil
