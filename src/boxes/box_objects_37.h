#pragma once
// The declarations of the two box variants in POV-Ray 3.7's language,
// beside their version-1 twin (boxes/box_objects.h): a plain box by its
// corners, a sphere as the sphere primitive, and a rounded box or a frame
// as a union of the pieces that have a size, without a bounding box.

#include "output/channel_table.h"
#include "scene/box_kind.h"
#include "scene/edge_shapes.h"
#include "scene/run_records.h"

namespace vexil {

// Appends both declarations to the declarations file, the first variant
// before the second; the unrecognised kind declares nothing. The unions hold
// the edge shapes that `edges` declares; a variant left without any piece (a
// frame, or a sphere, with a size of 0) holds an object that draws nothing.
void writeBoxObjects37(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind, const EdgeShapes& edges);

}  // namespace vexil
