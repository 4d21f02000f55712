#pragma once
// Tiles mode, second section of the declarations file: the two tile variants.
// Each is a rounded-edge tile around the origin (core box, four corner
// spheres, four edge cylinders) in its own texture, with a bounding box.

#include "output/channel_table.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"

namespace vexil {

// Appends the first variant, then the second, to the declarations file,
// which stays open. Every edge shape is placed: `edges` (every shape
// declared in version 1) is not read.
void writeTileObjects(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges);

}  // namespace vexil
