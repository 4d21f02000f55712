#pragma once
// The names a run writes under: the three files and the declared objects.

#include <string>

#include "driver/scene_settings.h"
#include "output/channel_table.h"

namespace vexil {

struct OutputFileSet {
    std::string includeFileName;      // channel 1: header and arrangement
    std::string declarationFileName;  // channel 2: shapes, textures, objects
    std::string sceneFileName;        // channel 3: camera and lights
    std::string firstObjectName;
    std::string secondObjectName;
    std::string texturePrefix;        // put before "Tex" and the number of a random texture
};

// Replaces an empty file name by "Box" in `settings` and forms every name.
OutputFileSet buildOutputFileSet(SceneSettings& settings);

// Ends the run with "File already open" when the scene file would be the
// include or the declarations file (a typed name such as "wall.pov", or
// existing links between the files). The scene file is written after both
// and would replace what it includes, so this is decided before any file is
// opened and nothing is emptied.
void refuseSceneFileClash(const ChannelTable& channels, const OutputFileSet& files);

}  // namespace vexil
