#pragma once
// Tiles mode in POV-Ray 3.7's language, second section of the declarations
// file, beside its version-1 twin (tiles/tile_objects.h): the two tile
// variants, each a union of its core box and the corners and edges that
// have a size, without a bounding box.

#include "output/channel_table.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"

namespace vexil {

// Appends the first variant, then the second, to the declarations file,
// which stays open. The union holds the edge shapes that `edges` declares.
void writeTileObjects37(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges);

}  // namespace vexil
