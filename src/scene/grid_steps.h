#pragma once
// The arithmetic that the tile grid and the box grid share: loop counters
// kept as singles, the position of an element along one axis, the bounding
// boxes a little larger than what they hold, and the centring of the whole.
// Each formula is evaluated with 64-bit-significand intermediates in the
// order written and rounded to single once, when its value is printed.

#include "base/extended.h"

namespace vexil {

// Bounding boxes exceed their contents by one per cent; the factor is the
// single nearest 1.01, slightly below it.
inline constexpr float boundingMargin = 1.01f;

// Loop counters and the object variant are singles, stepped by 1. The sum
// in single arithmetic has the bits of the extended sum rounded to single:
// below 2^64 the extended sum is exact, so both round the same exact value
// once; from 2^64 up both leave the counter as it is. Counters are at most
// 32767, but the step sits on the loop's dependency chain, where a trip
// through the x87 unit and memory costs a grid row dearly.
inline float nextPass(float counter) { return counter + 1.0f; }

// Where the element of pass p lies along one axis:
// (size x p + gap x p) - (size + gap), so the first lies at exactly 0 whatever
// the sizes, and each next one about size + gap further.
inline float gridPosition(float size, float gap, float pass)
{
    const Extended s = Extended(size), g = Extended(gap), p = Extended(pass);
    return toSingle((s * p + g * p) - (s + g));
}

// extent x 1.01: a full bounding size.
inline float enlarged(float extent) { return toSingle(Extended(extent) * Extended(boundingMargin)); }

// (extent x 1.01) / 2: a bounding half extent.
inline float enlargedHalf(float extent) { return toSingle(Extended(extent) * Extended(boundingMargin) / 2); }

// total / 2 - half: the centre of a span whose first element is centred on 0.
inline float centreOf(float total, float half) { return toSingle(Extended(total) / 2 - Extended(half)); }

// (total / 2 - half) x -1: the shift that brings that centre to the origin.
inline float centringShift(float total, float half) { return toSingle((Extended(total) / 2 - Extended(half)) * -1); }

}  // namespace vexil
