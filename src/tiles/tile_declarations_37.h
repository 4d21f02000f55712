#pragma once
// Tiles mode in POV-Ray 3.7's language, first section of the declarations
// file, beside its version-1 twin (tiles/tile_declarations.h): the edge
// shapes as the ray tracer's own primitives, and the textures with a
// pigment and a finish.

#include "output/channel_table.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"

namespace vexil {

// Writes the section to the declarations file. An edge shape that `edges`
// leaves out (a radius of 0, or an edge of length 0) is not declared, and a
// comment says so.
void writeTileDeclarations37(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges);

}  // namespace vexil
