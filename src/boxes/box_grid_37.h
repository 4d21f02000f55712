#pragma once
// The arrangement of a box array in POV-Ray 3.7's language, beside its
// version-1 twin (boxes/box_grid.h): a union of the layers, each a union of
// its rows, each a union of its boxes, without bounding boxes.

#include "output/channel_table.h"
#include "output/progress.h"
#include "scene/run_records.h"

namespace vexil {

// Appends the grid to the include file and closes it; the declarations file
// stays open for the random textures, whose numbers the boxes name as in
// version 1. A union of one member is an object, a row or layer
// without members is left out, and a grid without any box holds an object
// that draws nothing, so that the file is still one object for the scene
// that includes it. Reports the boxes written to `progress` after each row.
void writeBoxGrid37(ChannelTable& channels, const RunRecords& run, ProgressLine& progress = silentProgress());

}  // namespace vexil
