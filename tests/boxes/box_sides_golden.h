#pragma once
// The files of boxes whose three sides differ, worked out from the layout
// rules by hand: every size along X, Y and Z, and every half size, inner
// half size and total, is a different number, so a line that takes one
// axis for another, or a half size for an inner one, shows.
//
// Box 1 wide, 2 high, 3 deep, edge radius .125, gap .3 (the single
// 0.300000011920928955078125, called g below). Then:
//   half sizes .5, 1, 1.5; inner half sizes .375, .875, 1.375;
//   steps 1 + g, 2 + g and 3 + g, stored as singles shown 1.3, 2.3 and 3.3;
//   bounding half sizes h x 1.01 with the single 1.0099999904632568359375:
//   .505, 1.01 and 1.515.
// 1 + g is exactly halfway between two singles and is stored as the even
// one, 1.2999999523; likewise the total across, 3 + 2g, is stored as
// 3.5999999046 (shown 3.6), whose 1.01 half is 1.818.

#include <string>
#include <vector>

namespace vexil {

// 3 across, 1 down, 2 deep, fixed textures, file name "sides": the include
// file, the same for every kind of box. A layer holds an odd number of
// boxes, so the second layer starts with B2.
extern const std::vector<std::string> sidesIncludeLines;

// The declarations file of the same array for each kind.
extern const std::vector<std::string> sidesRoundedBoxDeclarationLines;
extern const std::vector<std::string> sidesFrameDeclarationLines;
extern const std::vector<std::string> sidesPlainBoxDeclarationLines;
extern const std::vector<std::string> sidesSphereDeclarationLines;

// The same box 3 across, 3 down, 2 deep with random textures and the object
// name "Crate": odd rows and an odd layer, so the variants make a
// checkerboard that carries on into the second layer, and the texture
// numbers run from 1 to 18. Totals 3.6, 6.6 and 6.3.
extern const std::vector<std::string> crateGridIncludeLines;

}  // namespace vexil
