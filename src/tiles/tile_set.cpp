/*
 * Runs four writers in a fixed order over one shared channel table, so a channel left open by one
 * step carries into the next.
 */
#include "tiles/tile_set.h"

#include "tiles/tile_declarations.h"
#include "tiles/tile_grid.h"
#include "tiles/tile_header.h"
#include "tiles/tile_objects.h"

namespace vexil {

void writeTileSet(ChannelTable& channels, const SceneSettings& settings,
                  const LayoutDimensions& layout, const OutputFileSet& files, ProgressLine& progress)
{
    writeTileHeader(channels, settings, layout, files);
    writeTileDeclarations(channels, settings, layout, files);
    // Needs channel 2 already open, and leaves it open after both variants.
    writeTileObjects(channels, settings, layout, files);
    writeTileGrid(channels, settings, layout, files, progress);
}

}  // namespace vexil
