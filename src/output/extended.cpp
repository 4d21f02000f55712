/*
 * Narrows extended results to singles, refusing finite values that become infinite.
 */
#include "output/extended.h"

#include <cmath>

#include "console/fatal_error.h"

float toSingle(Extended value)
{
    float single = static_cast<float>(value);
    // An infinite or NaN argument passes through unreported.
    if (std::isinf(single) && !std::isinf(value)) raiseFatal("Overflow");
    return single;
}
