#include "base/extended.h"

#include "base/fatal_error.h"

#include <cmath>

namespace vexil {

// Raised here alone, so the report of a value too large for a single has one
// address whichever type Extended is. The rounding itself is inline in the
// header, since it runs for every position of a grid; the report's address
// comes from this line, not from the many places that round.
void overflowToSingle() { raiseFatal("Overflow"); }

Extended floorExtended(Extended value)
{
    using std::floor;  // the portable type brings its own, found by its argument
    return floor(value);
}

}  // namespace vexil
