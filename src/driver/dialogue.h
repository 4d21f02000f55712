#pragma once
// The questions of the run and their answers.

#include "console/console.h"
#include "scene/scene_settings.h"

namespace vexil {

// Asks the mode question until it is answered A or B, then every question of
// that mode, and returns the answers.
SceneSettings askSettings(Console& console);

}  // namespace vexil
