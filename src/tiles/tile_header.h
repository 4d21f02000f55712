#pragma once
// Tiles mode, first step: the two files are opened and the include file gets
// its header comment (counts and total size of the grid).

#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Opens the include file and then the declarations file
// (openIncludeAndDeclarations), and writes the six header lines to the
// include file.
void writeTileHeader(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
