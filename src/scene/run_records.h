#pragma once
// The records of one run together: the answers, the names formed from them
// and the sizes derived from them. The run flow fills them once, in this
// order (askSettings, buildOutputFileSet, computeLayout: the last two may
// still replace an empty file name and a zero gap in the answers), and every
// writer after it only reads them. A writer that reads them all names them
// at its start, in the order of the fields: `const auto& [settings, files,
// layout] = run;`.

#include "scene/layout.h"
#include "scene/output_file_set.h"
#include "scene/scene_settings.h"

namespace vexil {

struct RunRecords {
    SceneSettings settings;
    OutputFileSet files;
    LayoutDimensions layout;
};

}  // namespace vexil
