#pragma once
// The scene file (channel 3): includes, camera, lights and the fixed rotation.

#include "output/channel_table.h"
#include "scene/output_file_set.h"
#include "scene/run_records.h"

namespace vexil {

// The larger of the X and Y totals of the chosen mode, X when they are equal;
// the depth of a box array plays no part.
float sceneExtent(const RunRecords& run);

// The camera's z coordinate: three extents back, the extent times -3
// stored as a single ("Overflow" when it is too large to store).
float cameraDistance(const RunRecords& run);

// The scene file opened on channel 3, and closed. The writers of both
// languages open and close it here, so that a refusal reports the same
// address in either.
OutputChannel& openSceneFile(ChannelTable& channels, const OutputFileSet& files);
void closeSceneFile(ChannelTable& channels);

// Writes the nineteen lines of the scene file on channel 3, with the camera
// three extents back on the negative z axis, and closes it.
void writeSceneFile(ChannelTable& channels, const RunRecords& run);

}  // namespace vexil
