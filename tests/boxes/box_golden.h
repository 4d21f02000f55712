#pragma once
// The two files of the cube of cubeSettings(): 2 x 2 x 1 rounded boxes of
// side 4, edge radius .5, gap 1 (inner half sizes 1.5, totals 9, 9 and 4,
// half sizes 2), fixed textures, file name "cube", no object name.

#include <string>
#include <vector>

namespace vexil {

extern const std::vector<std::string> cubeIncludeLines;
extern const std::vector<std::string> cubeDeclarationLines;

}  // namespace vexil
