#pragma once
// Answers that make files the ray tracer cannot make a picture of. The
// files are written as the answers say; the user is told after the run, in
// one line on standard error for each of these, in either language:
//   - a box kind other than R, F, B and Q in a box array that holds boxes:
//     the declarations file declares neither variant (NAME1, NAME2), and
//     the ray tracer stops at the first box, which names one;
//   - a count below 1 (across or down, and deep for box arrays): the scene
//     holds no tile or box;
//   - totals so small that the camera, three times the larger of the width
//     and height away, stands nearer to its look_at point than the ray
//     tracer takes: it refuses the scene ("Camera location and look_at
//     point must be different").

#include "scene/run_records.h"

#include <string>
#include <vector>

namespace vexil {

// The nearest the camera may stand to its look_at point: the ray tracer
// refuses the scene below this distance, and takes it at this one.
inline constexpr float nearestCameraDistance = 1e-5f;

// The warning lines ("vexil: warning: ...") for the answers of `run`, in the
// order above; none when the scene can be drawn.
std::vector<std::string> sceneWarnings(const RunRecords& run);

}  // namespace vexil
