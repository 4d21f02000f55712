#pragma once
// Where the camera of the scene file stands, in either language: on the
// negative Z axis, three extents of the arrangement back.

#include "scene/run_records.h"

namespace vexil {

// The larger of the X and Y totals of the chosen mode, X when they are equal;
// the depth of a box array plays no part.
float sceneExtent(const RunRecords& run);

// The camera's z coordinate: three extents back, the extent times -3 stored
// as a single ("Overflow" when it is too large to store). The scene file's
// writers compute it before they open the file, so that an overflow leaves
// the scene file untouched.
float cameraDistance(const RunRecords& run);

}  // namespace vexil
