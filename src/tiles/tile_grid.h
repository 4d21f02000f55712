#pragma once
// Tiles mode, the arrangement in the include file: one composite per row of
// tiles, the two variants alternating over the whole grid, a grout slab
// behind them, bounding boxes and the translation that centres the grid.

#include "output/channel_table.h"
#include "output/progress.h"
#include "scene/run_records.h"

namespace vexil {

// Appends the grid to the include file, then closes the include file and
// the declarations file.
// Reports the tiles written to `progress` after each row.
void writeTileGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress = silentProgress());

}  // namespace vexil
