#include "boxes/box_array.h"

#include "console/fatal_error.h"

void writeBoxArray(ChannelTable&, const SceneSettings&, const LayoutDimensions&, const OutputFileSet&)
{
    raiseFatal("Box arrays mode is not built yet");
}
