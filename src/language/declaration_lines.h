#pragma once
// The declarations file in the current language:
//
//   version 1                                   current language
//   #declare S1 = quadric { Sphere scale <..> }  #declare S1 = sphere { ... scale <..> }
//   #declare X1 = intersection { Disk_X ... }     #declare X1 = cylinder { ... }
//   quadric { S1 translate <..> }               object { S1 translate <.., .., ..> }
//   intersection { X1 translate <..> }          object { X1 translate <.., .., ..> }
//   box { UnitBox scale <a b c> }               box { <-a, -b, -c>, <a, b, c> }
//   union { ... } of a variant                  union, or object for one member
//   bounded_by { box {...} }                    left out (a bounded union warns)
//   texture { ... }                             see texture_lines.h
//
// An edge shape with a size of 0 (a radius of 0, or an edge of length 0) is
// left out with every use of it; a variant left with no member at all holds
// an object that draws nothing. The union of a variant is held until its end
// to count what remains: some twenty lines at most.

#include <cstdint>
#include <string>
#include <string_view>

#include "language/texture_lines.h"

namespace vexil {

struct DeclarationState {
    std::uint8_t shapesLeftOut = 0;  // one bit for each edge shape, in the order S1 R1 U1 X1 Y1 Z1
    bool inBounds = false;           // within a bounded_by block
    bool holdingUnion = false;       // between a variant's "  union {" and its "  }"
    int heldMembers = 0;
    std::string held;                // the members so far, in the current language
    TextureState texture;
};

// Appends the current-language form of one line (given without its line end).
void translateDeclarationLine(DeclarationState& state, std::string_view line, std::string& out);

// Writes what the state still holds; for a file cut short.
void finishDeclarations(DeclarationState& state, std::string& out);

}  // namespace vexil
