#include "driver/scene_file.h"

#include "console/fatal_error.h"

void writeSceneFile(ChannelTable&, const SceneSettings&, const LayoutDimensions&, const OutputFileSet&)
{
    raiseFatal("The scene file is not built yet");
}
