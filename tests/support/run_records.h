#pragma once
// The records of a run filled from its answers as the run flow fills them:
// the names, then the sizes.

#include "scene/run_records.h"

namespace vexil {

// The file and object names and then the sizes of `settings`, which the two
// may change on the way (an empty file name, a zero gap), as in a run.
RunRecords recordsFor(SceneSettings settings);

}  // namespace vexil
