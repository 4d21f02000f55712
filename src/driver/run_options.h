#pragma once
// What the command line asks of a run besides its answers.

#include "language/scene_language.h"
#include "random/clock.h"

#include <optional>
#include <string>

namespace vexil {

// The size of a rendered picture in pixels; 0 by 0 leaves it to the ray tracer.
struct PictureSize {
    int width = 0;
    int height = 0;
};

struct RunOptions {
    SceneLanguage language = SceneLanguage::version1;
    std::optional<TimeOfDay> clock;     // --clock: every reading of the run; the platform's clock otherwise
    std::string answersFile;            // --save-answers: where the accepted answers go; empty: nowhere
    bool verbose = false;               // -v: the files, the clock readings and the render command on standard error
    std::optional<PictureSize> render;  // --render: the scene rendered after a normal end
};

}  // namespace vexil
