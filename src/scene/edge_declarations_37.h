#pragma once
// The declarations of the edge shapes in POV-Ray 3.7's language, for the
// tile and box declarations of that language: each shape as the ray
// tracer's own primitive (language/shapes_37.h), or, where its file leaves
// it out, a comment that says so.

#include "output/output_channel.h"
#include "scene/edge_shapes.h"

namespace vexil {

// One line a shape, in the order of `edges`: "#declare S1 = sphere { <0, 0,
// 0>, 1 scale <r, r, r> }", or "// S1 is left out: it has a size of 0".
void writeEdgeShapes37(OutputChannel& out, const EdgeShapes& edges);

}  // namespace vexil
