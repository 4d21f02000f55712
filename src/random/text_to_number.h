#pragma once
// Reads back a number written at the start of a text.

#include <string_view>

namespace vexil {

// The number at the start of `text`: leading blanks, tabs and line feeds are
// skipped; then an optional sign, digits with at most one point and an optional
// exponent (E or D in either case, optional sign, digits). Blanks, tabs, line
// feeds and carriage returns inside the number are passed over, and the first
// other character ends it. A text without digits gives 0.
double textToNumber(std::string_view text);

}  // namespace vexil
