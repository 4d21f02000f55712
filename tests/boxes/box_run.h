#pragma once
// Runs the box array generator in memory on a set of answers, the way a run
// of the program would: names, then sizes, then the two files.

#include "language/scene_language.h"
#include "scene/scene_settings.h"
#include "support/test_files.h"  // crLfText, for the expected lines of the tests

#include <string>
#include <string_view>
#include <vector>

namespace vexil {

struct BoxRun {
    std::string includeBytes;      // channel 1, closed by the generator
    std::string declarationBytes;  // channel 2, still open afterwards
    bool includeClosed = false;
    bool declarationsOpen = false;
};

// Boxes of 4 on each side, edge radius .5, 2 across, 2 down, 1 deep, gap 1:
// rounded boxes with the fixed textures, written under the name "cube".
SceneSettings cubeSettings();

BoxRun runBoxArray(SceneSettings settings, SceneLanguage language = SceneLanguage::version1);

// The lines of CR LF bytes, without their line ends.
std::vector<std::string> linesOf(const std::string& bytes);

// A test name for a box kind answer and a random-textures answer, such as
// "KindR_TexturesN" or "KindEmpty_Texturesyes".
std::string answersName(std::string_view boxKind, std::string_view randomTextures);

}  // namespace vexil
