#pragma once
// The first section of a box array's declarations file in POV-Ray 3.7's
// language, beside its version-1 twin (boxes/box_declarations.h): the edge
// shapes as the ray tracer's own primitives, and the fixed textures with a
// pigment and a finish.

#include "boxes/box_kind.h"
#include "output/channel_table.h"
#include "scene/run_records.h"

namespace vexil {

// Writes to the declarations file. An edge shape with a size of 0 (a radius of 0, or an
// edge of length 0) is left out, and a comment says so; the box objects
// leave out its uses.
void writeBoxDeclarations37(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind);

}  // namespace vexil
