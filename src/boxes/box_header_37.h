#pragma once
// The start of a box array in POV-Ray 3.7's language, beside its version-1
// twin (boxes/box_header.h): the header comment also names the language.

#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Opens the include file and then the declarations file
// (openIncludeAndDeclarations), and writes the seven header lines to the
// include file.
void writeBoxHeader37(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
