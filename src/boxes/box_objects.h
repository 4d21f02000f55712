#pragma once
// The declarations of the two object variants that the grid places: the same
// shape for both, with the fixed textures Box_Texture1 and Box_Texture2 when
// there are no random textures.

#include "output/channel_table.h"
#include "scene/box_kind.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"

namespace vexil {

// Appends both declarations to the declarations file, the first variant
// before the second. The unrecognised kind declares nothing: the grid then
// names objects that no file declares. Every edge shape is placed: `edges`
// (every shape declared in version 1) is not read.
void writeBoxObjects(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind, const EdgeShapes& edges);

}  // namespace vexil
