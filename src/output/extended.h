#pragma once
// Intermediate arithmetic with a 64-bit significand. On x86-64 the x87
// extended format of long double is exactly that; every formula of the
// generators is written with Extended operands in the order it is defined,
// and a result becomes a single only where it is stored or printed.

#include <cfloat>

using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended needs a 64-bit significand");

// Rounds to single precision, to nearest with ties to even. A finite value
// too large for a single ends the run with the report "Overflow".
float toSingle(Extended value);
