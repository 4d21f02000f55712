#pragma once
// Tiles mode: header, declarations, the two tile variants and the grid.

#include "output/progress.h"
#include "scene/layout.h"
#include "scene/output_file_set.h"
#include "output/channel_table.h"

namespace vexil {

// Opens channels 1 and 2, writes them and closes both.
void writeTileSet(ChannelTable& channels, const SceneSettings& settings,
                  const LayoutDimensions& layout, const OutputFileSet& files,
                  ProgressLine& progress = silentProgress());

}  // namespace vexil
