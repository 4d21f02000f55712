#pragma once
// Intermediate arithmetic with a 64-bit significand. Every formula of the
// generators is written with Extended operands in the order it is defined,
// and a result becomes a single only where it is stored or printed.
//
// Where long double is the x87 extended format (x86-64) it is used as it is.
// Elsewhere, or when VEXIL_PORTABLE_EXTENDED is defined, Extended is the
// integer implementation of the same format, which gives the same bits.

#include "base/portable_extended.h"

#include <cfloat>
#include <cmath>

namespace vexil {

#if LDBL_MANT_DIG == 64 && !defined(VEXIL_PORTABLE_EXTENDED)
#define VEXIL_EXTENDED_IS_LONG_DOUBLE 1
using Extended = long double;
#else
#define VEXIL_EXTENDED_IS_LONG_DOUBLE 0
using Extended = PortableExtended;
#endif

// Ends the run with the report "Overflow"; the one place that raises it, so
// the report carries the same address whichever type Extended is.
[[noreturn]] void overflowToSingle();

// Rounds to single precision, to nearest with ties to even. A finite value
// too large for a single ends the run with the report "Overflow". Inline,
// since every position of a grid passes through it: a call would hand the
// extended value over through memory.
template <class Real>
inline float roundToSingle(Real value)
{
    float single = static_cast<float>(value);
    // An infinity that was not one before rounding is an overflow.
    if (std::isinf(single) && Real(single) != value) overflowToSingle();
    return single;
}

inline float toSingle(Extended value) { return roundToSingle(value); }

// The greatest whole number not above the value, in the working precision.
Extended floorExtended(Extended value);

#if VEXIL_EXTENDED_IS_LONG_DOUBLE
// The integer implementation is kept beside long double, so that it can be
// measured and checked against the x87 unit on the same machine.
inline float toSingle(PortableExtended value) { return roundToSingle(value); }
#endif

}  // namespace vexil
