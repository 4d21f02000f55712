#include "tiles/tile_set.h"

#include "console/fatal_error.h"

void writeTileSet(ChannelTable&, const SceneSettings&, const LayoutDimensions&, const OutputFileSet&)
{
    raiseFatal("Tiles mode is not built yet");
}
