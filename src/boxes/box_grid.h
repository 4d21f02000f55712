#pragma once
// The arrangement of a box array in the include file: one composite per
// layer (along Z), one per row inside it (along Y), one object line per
// column (along X), each composite with its bounding box, and a last
// translation that centres the array on the origin.

#include "output/channel_table.h"
#include "output/progress.h"
#include "scene/run_records.h"

namespace vexil {

// Appends the grid to the include file and closes it; the declarations file
// stays open for the random textures. With random textures the k-th box written (layer
// by layer, row by row, column by column, from 1) names the texture
// texturePrefix + "Tex" + k, with no limit on k. Reports the boxes written
// to `progress` after each row.
void writeBoxGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress = silentProgress());

}  // namespace vexil
