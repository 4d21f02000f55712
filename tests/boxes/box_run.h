#pragma once
// Runs the box array generator in memory on a set of answers, the way a run
// of the program would: names, then sizes, then the two files.

#include <string>
#include <vector>

#include "driver/scene_settings.h"
#include "support/run_vexil.h"  // crLfText, for the expected lines of the tests

namespace vexil {

struct BoxRun {
    std::string includeBytes;       // channel 1, closed by the generator
    std::string declarationBytes;   // channel 2, still open afterwards
    bool includeClosed = false;
    bool declarationsOpen = false;
};

// Boxes of 4 on each side, edge radius .5, 2 across, 2 down, 1 deep, gap 1:
// rounded boxes with the fixed textures, written under the name "cube".
SceneSettings cubeSettings();

BoxRun runBoxArray(SceneSettings settings);

// The lines of CR LF bytes, without their line ends.
std::vector<std::string> linesOf(const std::string& bytes);

}  // namespace vexil
