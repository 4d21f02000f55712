#pragma once
// The include file in the current language: the header comment with a line
// naming the language, then the grid as nested unions.
//
//   version 1                                current language
//   composite {   (grid, layer, row)         union {, object { for one member,
//                                            left out for none
//   bounded_by { box {...} }                 left out: the ray tracer bounds
//                                            unions itself and warns otherwise
//   object { B1 translate < 0  1.05 0> }     object { B1 translate <0, 1.05, 0> }
//   box { UnitBox scale <a b c> translate <...> }
//                                            box { <-a, -b, -c>, <a, b, c> translate <...> }
//
// A box grid without any box holds an object that draws nothing, so that the
// file is still one object for the scene that includes it.

#include <string>
#include <string_view>

#include "language/grid_outline.h"

namespace vexil {

struct IncludeState {
    bool inHeader = true;
    bool inBounds = false;         // within a bounded_by block
    std::string_view skipUntil;    // the closing line of an empty union left out; empty: none
};

// Appends the current-language form of one line (given without its line end).
void translateIncludeLine(IncludeState& state, const GridOutline& outline, std::string_view line,
                          std::string& out);

// The comment line that names the language, put before the header's "*/".
inline constexpr std::string_view languageComment = "           Scene language: POV-Ray 3.7";

}  // namespace vexil
