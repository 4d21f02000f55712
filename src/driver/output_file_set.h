#pragma once
// The names a run writes under: the three files and the declared objects.

#include <string>

#include "driver/scene_settings.h"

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
