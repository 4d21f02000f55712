#pragma once
// Tiles mode in POV-Ray 3.7's language, the arrangement in the include file,
// beside its version-1 twin (tiles/tile_grid.h): a union of the rows, each a
// union of its tiles, and the grout slab, without bounding boxes.

#include "output/channel_table.h"
#include "output/progress.h"
#include "scene/run_records.h"

namespace vexil {

// Appends the grid to the include file, then closes the include file and
// the declarations file. A row of one tile is an object; rows without tiles are
// left out, and the grid then holds the grout slab alone. Reports the tiles
// written to `progress` after each row.
void writeTileGrid37(ChannelTable& channels, const RunRecords& run, ProgressLine& progress = silentProgress());

}  // namespace vexil
