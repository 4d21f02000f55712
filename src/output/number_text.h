#pragma once
// The text of numbers in every generated file and on the screen.
//
// A single is shown with seven significant digits at most: a sign position
// (a blank, or "-" for a negative value), then fixed notation without a
// leading "0" before the point (".5", "12.5", "1234567") or, for magnitudes
// that would need more than seven places, exponent notation ("1.234568E+07",
// "1E-08"). Whole numbers show the sign position and their digits.

#include "base/extended.h"

#include <cstdint>
#include <string>

namespace vexil {

// Longest number text: sign, seven digits, point, "E+38".
inline constexpr int maxNumberTextLength = 14;
// Longest integer text: sign and nineteen digits.
inline constexpr int maxIntegerTextLength = 20;

// Writes the number text of `value` at `out` (no trailing blank) and returns
// the end; `out` needs room for maxNumberTextLength bytes.
char* formatNumberText(char* out, float value);

// Writes the integer text of `value` at `out` and returns the end; `out`
// needs room for maxIntegerTextLength bytes.
char* formatIntegerText(char* out, std::int64_t value);

std::string numberText(float value);

// The value that the number text of `value` shows, in the working precision:
// its digits times its power of ten, rounded once (powers up to 10^27 are
// exact). What a file says is that decimal, not the single behind it, so a
// value computed from what a file says starts here.
Extended shownValue(float value);
std::string integerText(std::int64_t value);

}  // namespace vexil
