#pragma once
// The questions of the run and their answers.

#include "console/console.h"
#include "scene/scene_settings.h"

#include <string>
#include <vector>

namespace vexil {

// Asks the mode question until it is answered A or B, then every question of
// that mode, and returns the answers. `answerLines` gets the answers as an
// answer file holds them: one line for each answer taken, in the order
// asked, that reads back to that answer (answerLine). A mode answer other
// than A or B, and the key after it, are not among them: an answer file
// without them writes the same files.
SceneSettings askSettings(Console& console, std::vector<std::string>& answerLines);
SceneSettings askSettings(Console& console);

}  // namespace vexil
