#pragma once
// Tiles mode in POV-Ray 3.7's language, first step, beside its version-1
// twin (tiles/tile_header.h): the header comment also names the language.

#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Opens the include file and then the declarations file
// (openIncludeAndDeclarations), and writes the seven header lines to the
// include file.
void writeTileHeader37(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
