#pragma once
// The arrangement of a box array in the include file: one composite per
// layer (along Z), one per row inside it (along Y), one object line per
// column (along X), each composite with its bounding box, and a last
// translation that centres the array on the origin.

#include "output/channel_table.h"
#include "output/progress.h"
#include "scene/run_records.h"

namespace vexil {

// Closes channel 1, for the writers of both languages; channel 2 stays open.
void closeBoxInclude(ChannelTable& channels);

// Appends the grid to channel 1 and closes channel 1; channel 2 stays open
// for the random textures. With random textures the k-th box written (layer
// by layer, row by row, column by column, from 1) names the texture
// texturePrefix + "Tex" + k, with no limit on k. Reports the boxes written
// to `progress` after each row.
void writeBoxGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress = silentProgress());

}  // namespace vexil
