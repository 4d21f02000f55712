#pragma once
// The scene file: includes, camera, lights and the fixed rotation.

#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Writes the nineteen lines of the scene file, with the camera three
// extents back on the negative z axis (cameraDistance), and closes it.
void writeSceneFile(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
