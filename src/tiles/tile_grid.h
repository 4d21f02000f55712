#pragma once
// Tiles mode, the arrangement in the include file: one composite per row of
// tiles, the two variants alternating over the whole grid, a grout slab
// behind them, bounding boxes and the translation that centres the grid.

#include "output/channel_table.h"
#include "output/progress.h"
#include "scene/run_records.h"

namespace vexil {

// Closes channel 1 and then channel 2, for the writers of both languages.
void closeTileFiles(ChannelTable& channels);

// Appends the grid to channel 1, then closes channel 1 and channel 2.
// Reports the tiles written to `progress` after each row.
void writeTileGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress = silentProgress());

}  // namespace vexil
