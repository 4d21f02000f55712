#pragma once
// Box arrays mode: header, declarations, the two box variants and the grid.

#include "output/progress.h"
#include "scene/layout.h"
#include "scene/output_file_set.h"
#include "output/channel_table.h"

namespace vexil {

// Opens channels 1 and 2, writes them and closes channel 1; channel 2 stays
// open for the random textures and is closed when the run ends.
void writeBoxArray(ChannelTable& channels, const SceneSettings& settings,
                   const LayoutDimensions& layout, const OutputFileSet& files,
                   ProgressLine& progress = silentProgress());

}  // namespace vexil
