#pragma once
// The scene file in POV-Ray 3.7's language, beside its version-1
// twin (driver/scene_file.h): the version directive first, the gamma that
// makes the current ray tracer show the colours as version 1 shows them, no
// shapes file (the other files write their shapes out), the lights without
// the object around them that version 1 wanted, and vectors with commas.

#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Writes the twenty lines of the 3.7 scene file and closes it;
// the camera stands where version 1's does.
void writeSceneFile37(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
