#pragma once
// The unit shapes that version-1 text takes from the ray tracer's standard
// shapes file and scales, written as the current language's own primitives,
// so that the files need no shapes file:
//
//   UnitBox scale <a b c>   box { <-a, -b, -c>, <a, b, c> }
//   Sphere scale <a b c>    sphere { <0, 0, 0>, 1 scale <a, b, c> }
//   Disk_X scale <a b c>    cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale <a, b, c> }
//   (Disk_Y and Disk_Z likewise along Y and Z)
//
// The current language warns at a scale of 0 (and would take 1 instead), so
// none is written: a sphere or cylinder with a size of 0 draws nothing and is
// left out. A box is written by its corners and needs no scale; a flat box
// stays a flat rectangle.

#include <string>
#include <string_view>

#include "language/number_texts.h"

namespace vexil {

// Appends the primitive for `shape` scaled by `scale`, without the closing
// brace, which the caller writes after any further modifiers. False, with
// nothing appended, when the shape is left out for a size of 0, or is no
// unit shape.
bool appendUnitShape(std::string& out, std::string_view shape, const NumberTexts& scale);

// An object that draws nothing, where every shape is left out: two
// half-spaces that do not meet.
inline constexpr std::string_view emptyObject = "intersection { plane { x, -1 } plane { -x, -1 } }";

// Whether any of the numbers is 0.
bool hasZero(const NumberTexts& numbers);

}  // namespace vexil
