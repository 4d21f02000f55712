#pragma once
// The first section of the declarations file of a box array: the heading,
// the edge shapes the rounded box and the frame are built from, and the two
// fixed textures the variants wear when there are no random textures.

#include "output/channel_table.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"

namespace vexil {

// Writes to the declarations file, which writeBoxHeader opened. The edge
// shapes are written when the kind needs them (`edges` holds them), each of
// them, whatever its size.
void writeBoxDeclarations(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges);

}  // namespace vexil
