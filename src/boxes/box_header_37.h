#pragma once
// The start of a box array in POV-Ray 3.7's language, beside its version-1
// twin (boxes/box_header.h): the header comment also names the language.

#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Opens channel 1 and then channel 2 (openBoxFiles) and writes the seven
// header lines to channel 1.
void writeBoxHeader37(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
