/*
 * Steps and reseeds the generator state that the caller holds. A reseed keeps the low byte, so
 * earlier draws still influence the values after it.
 */
#include "random/random_source.h"

#include <bit>
#include <cmath>

namespace vexil {

float nextRandom(RandomSource& random)
{
    // The unsigned product wraps modulo 2^32, which leaves the low 24 bits correct for the mask.
    random.state = (random.state * randomMultiplier + randomIncrement) & randomStateMask;
    return static_cast<float>(random.state) / 16777216.0f;
}

void reseed(RandomSource& random, double seed)
{
    auto bits = std::bit_cast<std::uint64_t>(seed);
    auto highWord = static_cast<std::uint32_t>(bits >> 48);  // sign, exponent, top fraction bits
    auto secondWord = static_cast<std::uint32_t>(bits >> 32) & 0xFFFF;
    // Seed 1.0 has the upper words 0x3FF0 and 0, so state 0x050000 becomes 0x3FF000.
    std::uint32_t seedWord = highWord ^ secondWord;
    random.state = (random.state & 0xFF) | (seedWord << 8);
}

Extended floorOf(Extended value) { return floorExtended(value); }

}  // namespace vexil
