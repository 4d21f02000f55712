#pragma once
// Tiles mode, first step: the two files are opened and the include file gets
// its header comment (counts and total size of the grid).

#include "output/channel_table.h"
#include "scene/output_file_set.h"
#include "scene/run_records.h"

namespace vexil {

// The Z size of the header, the tile's thickness: twice the edge radius.
float tileThickness(float edgeRadius);

// Opens channel 1 on the include file, then channel 2 on the declarations
// file: both files exist before anything is written to either. The writers
// of both languages open them here, so that a refusal reports the same
// address in either.
void openTileFiles(ChannelTable& channels, const OutputFileSet& files);

// Opens channel 1 on the include file, then channel 2 on the declarations
// file, and writes the six header lines to channel 1.
void writeTileHeader(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
