#pragma once
// The start of a box array: both files opened and the include file's comment.

#include "output/channel_table.h"
#include "scene/output_file_set.h"
#include "scene/run_records.h"

namespace vexil {

// Opens channel 1 on the include file, then channel 2 on the declarations
// file. The writers of both languages open them here, so that a refusal
// reports the same address in either.
void openBoxFiles(ChannelTable& channels, const OutputFileSet& files);

// Opens channel 1 on the include file, then channel 2 on the declarations
// file, and writes the six header lines to channel 1: the counts and the
// total size of the array in a comment, then two empty lines.
void writeBoxHeader(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
