#pragma once
// The names a run writes under: the three files and the declared objects.

#include "output/channel_table.h"
#include "scene/scene_settings.h"

#include <string>

namespace vexil {

struct OutputFileSet {
    std::string includeFileName;      // the include file: header and arrangement
    std::string declarationFileName;  // the declarations file: shapes, textures, objects
    std::string sceneFileName;        // the scene file: camera and lights
    std::string firstObjectName;
    std::string secondObjectName;
    std::string texturePrefix;  // put before "Tex" and the number of a random texture
};

// Replaces an empty file name by "Box" in `settings` and forms every name.
// A file name that ends in "/" names no file: "Bad file name".
OutputFileSet buildOutputFileSet(SceneSettings& settings);

// Ends the run with "File already open" when two of the three names denote
// one file: a typed name such as "wall.pov" (the scene file would replace the
// include file it includes) or "wall.dec" (the include file would be emptied
// and then refused as the declarations file), or existing links between the
// files, or a name of the answers being read or of the log being written
// (standard input, output or error, a file or a FIFO). Decided before any file is opened, so
// nothing is emptied; links that lead to a file only the run creates are
// caught as the files are opened.
void refuseFileNameClashes(const ChannelTable& channels, const OutputFileSet& files);

}  // namespace vexil
