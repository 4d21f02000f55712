#pragma once
// Runs tiles mode in memory from answers given as a SceneSettings record,
// naming the files and computing the sizes as a real run does.

#include "language/scene_language.h"
#include "scene/scene_settings.h"
#include "support/test_files.h"

#include <string>
#include <vector>

namespace vexil {

struct TileSizes {
    float width, height, edgeRadius;
    int across, down;
    float gap;
};

// Tiles mode answers with an empty object name (variants B1 and B2).
SceneSettings tileSettings(const TileSizes& sizes, const std::string& fileName = "floor");

struct TileFiles {
    std::string include, declarations;  // the bytes of the two files
    std::vector<std::string> includeLines, declarationLines;
};

// Writes the tile set in `language` into a memory channel table; fails the
// calling test when a channel is left open.
TileFiles writeTilesInMemory(SceneSettings settings, SceneLanguage language = SceneLanguage::version1);

// The object lines of the grid, in the order written.
std::vector<std::string> tileObjectLines(const std::vector<std::string>& includeLines);

// The number of places where `run` appears as consecutive lines.
int countRuns(const std::vector<std::string>& lines, const std::vector<std::string>& run);

}  // namespace vexil
