#include "base/extended.h"

#include <cmath>

#include "base/fatal_error.h"

namespace vexil {

namespace {

// One place raises the report, so it carries the same location whichever
// type Extended is.
[[noreturn]] void overflowToSingle() { raiseFatal("Overflow"); }

template <class Real>
float roundToSingle(Real value)
{
    float single = static_cast<float>(value);
    // An infinity that was not one before rounding is an overflow.
    if (std::isinf(single) && Real(single) != value) overflowToSingle();
    return single;
}

}  // namespace

float toSingle(Extended value) { return roundToSingle(value); }

Extended floorExtended(Extended value)
{
    using std::floor;  // the portable type brings its own, found by its argument
    return floor(value);
}

#if VEXIL_EXTENDED_IS_LONG_DOUBLE
float toSingle(PortableExtended value) { return roundToSingle(value); }
#endif

}  // namespace vexil
