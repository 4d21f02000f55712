#pragma once
// The start of a box array: both files opened and the include file's comment.

#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Opens the include file and then the declarations file
// (openIncludeAndDeclarations), and writes the six header lines to the
// include file: the counts and the total size of the array in a comment,
// then two empty lines.
void writeBoxHeader(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
