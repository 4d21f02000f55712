#pragma once
// The files of the typical tiles run: b, tiles 2 by 1, edge radius .1,
// 3 across, 2 down, gap .05, no object name, file name floor.

#include "tiles/tile_run.h"

#include <string>
#include <vector>

namespace vexil {

inline const TileSizes typicalFloorSizes{2, 1, .1f, 3, 2, .05f};

std::vector<std::string> typicalFloorIncludeLines();
std::vector<std::string> typicalFloorDeclarationLines();
// The same declarations under another file name: only the heading names the
// include file, and no line depends on the counts.
std::vector<std::string> typicalFloorDeclarationLinesFor(const std::string& includeFileName);
// The scene file: the camera three times the larger total, 6.1, back from the grid.
std::vector<std::string> typicalFloorSceneLines();
// The dialogue as redirected output shows it: each prompt with its answer,
// the prompts of 41 characters but the first.
std::vector<std::string> typicalFloorTranscriptLines();

}  // namespace vexil
