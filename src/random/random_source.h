#pragma once
// The run's only source of chance: a 24-bit linear congruential generator
// whose values are singles from 0 up to, but not including, 1. The random
// textures draw from it and reseed it from the clock; nothing else touches it.

#include "base/extended.h"

#include <cstdint>

namespace vexil {

inline constexpr std::uint32_t initialRandomState = 0x050000;
inline constexpr std::uint32_t randomMultiplier = 0xFD43FD;
inline constexpr std::uint32_t randomIncrement = 0xC39EC3;
inline constexpr std::uint32_t randomStateMask = 0xFFFFFF;

struct RandomSource {
    std::uint32_t state = initialRandomState;  // 24 bits; the top byte stays zero
};

// Steps the state once and returns the new state divided by 2^24 (exact).
float nextRandom(RandomSource& random);

// Replaces bits 8 to 23 of the state by the two upper 16-bit words of the
// double's bit pattern, XORed together; the low byte stays as the draws left it.
void reseed(RandomSource& random, double seed);

// The greatest whole number not above `value`, kept as a real.
Extended floorOf(Extended value);

}  // namespace vexil
