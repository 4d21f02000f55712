#include "textures/random_textures.h"

#include "console/fatal_error.h"

void writeRandomTextures(ChannelTable&, OutputChannel&, const SceneSettings&, const LayoutDimensions&,
                         const OutputFileSet&, const Clock&)
{
    raiseFatal("Random textures are not built yet");
}
