#pragma once
// The shapes of POV-Ray 3.7's files that the writers of every generator
// share. Version 1 takes its unit shapes from the ray tracer's standard
// shapes file and scales them; 3.7 files write the ray tracer's own
// primitives, so that they need no shapes file:
//
//   version 1                     3.7
//   UnitBox scale <a b c>         box { <-a, -b, -c>, <a, b, c> }
//   Sphere scale <a b c>          sphere { <0, 0, 0>, 1 scale <a, b, c> }
//   Disk_X scale <a b c>          cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale <a, b, c> }
//   (Disk_Y and Disk_Z likewise along Y and Z)
//
// 3.7 warns at a scale of 0 (and takes 1 instead), so a sphere or cylinder
// with a size of 0, which draws nothing, is left out with every use of it
// (for the edge shapes decided once, in scene/edge_shapes.h). A box is
// written by its corners and needs no scale: a flat box stays a flat
// rectangle.
//
// Unions: 3.7 wants two members at least. A union of one is an object, a
// union without members is left out, or, where the file must still be one
// object, holds an object that draws nothing. Bounding boxes are left out:
// the ray tracer bounds unions itself and warns at a bounded one.

#include <cstdint>
#include <string_view>

namespace vexil {

// The unit shapes before their scale vector.
inline constexpr std::string_view unitSphere = "sphere { <0, 0, 0>, 1 scale ";
inline constexpr std::string_view unitDiskX = "cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale ";
inline constexpr std::string_view unitDiskY = "cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale ";
inline constexpr std::string_view unitDiskZ = "cylinder { <0, 0, -1>, <0, 0, 1>, 1 scale ";

// An object that draws nothing: two half-spaces that do not meet.
inline constexpr std::string_view emptyObject = "intersection { plane { x, -1 } plane { -x, -1 } }";

// The opening of a union of `members` that is written: "union {" for two
// members or more, "object {" around a single one.
inline std::string_view unionOpening(std::int64_t members) { return members >= 2 ? "union {" : "object {"; }

// The line of an include file's header comment that names the language, before its "*/".
inline constexpr std::string_view languageComment = "           Scene language: POV-Ray 3.7";

}  // namespace vexil
