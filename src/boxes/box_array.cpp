/*
 * Writes a box array section by section, with the box kind settled once so that declarations and
 * objects work from the same one.
 */
#include "boxes/box_array.h"

#include "boxes/box_declarations.h"
#include "boxes/box_grid.h"
#include "boxes/box_header.h"
#include "boxes/box_kind.h"
#include "boxes/box_objects.h"

namespace vexil {

void writeBoxArray(ChannelTable& channels, const SceneSettings& settings,
                   const LayoutDimensions& layout, const OutputFileSet& files, ProgressLine& progress)
{
    BoxShapeKind kind = classifyBoxKind(settings.boxKind);
    // Must run first, as it opens both channels; the grid runs last, as it closes channel 1.
    writeBoxHeader(channels, settings, layout, files);
    writeBoxDeclarations(channels, settings, layout, files, kind);
    writeBoxObjects(channels, settings, layout, files, kind);
    writeBoxGrid(channels, settings, layout, files, progress);
}

}  // namespace vexil
