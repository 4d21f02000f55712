#pragma once
// Tiles mode, first section of the declarations file: the heading naming the
// include file, the edge shapes S1, R1 and U1 from which a rounded tile is
// built, and the fixed textures of the two tile variants and the grout.

#include "output/channel_table.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"

namespace vexil {

// Writes the section to the declarations file, which writeTileHeader
// opened; it ends with two empty lines, after which the tile objects follow.
// Version 1 declares every edge shape, whatever its size, so `edges` (every
// shape declared) is not read.
void writeTileDeclarations(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges);

}  // namespace vexil
