#pragma once
// A slow, exact rendering of number text that numberText is checked against.
// It shares no code with numberText: the decimal expansion of a single is
// computed exactly from its bits with big-integer arithmetic, rounded to 16
// significant digits, shortened to 7 and laid out with plain string building.

#include <string>

namespace vexil {

// A positive decimal 0.d1d2d3... x 10^pointPosition. `digits` has no leading
// zero and no trailing zero.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

// The exact decimal value of a positive, finite single.
DecimalDigits exactDecimal(float magnitude);

// How an exact tie at the last kept digit is settled.
enum class TieRule { toEven, awayFromZero };

// `value` rounded to nearest at its `count`-th significant digit.
DecimalDigits roundedToDigits(const DecimalDigits& value, int count, TieRule tie);

// True when the digits beyond the `count`-th are exactly one half of a unit
// in that digit (a 5 and nothing after it).
bool isTieAt(const DecimalDigits& value, int count);

// Seven significant digits from the 16-digit expansion: the first seven kept,
// raised by one when the eighth is 5 or more, trailing zeros dropped.
DecimalDigits shownDigits(float magnitude, TieRule sixteenthDigitTie = TieRule::toEven);

// Sign position and digits of `value`, as numberText must give them.
std::string exactNumberText(float value);

}  // namespace vexil
