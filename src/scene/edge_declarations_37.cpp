/*
 * Turns each entry of an edge shape list, in order, into one output line: a scaled unit primitive,
 * or a comment naming the shape left out.
 */
#include "scene/edge_declarations_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"

namespace vexil {

namespace {

std::string_view unitShape(EdgeAxis axis)
{
    switch (axis) {
    case EdgeAxis::corner: return unitSphere;
    case EdgeAxis::x: return unitDiskX;
    case EdgeAxis::y: return unitDiskY;
    case EdgeAxis::z: return unitDiskZ;
    }
    return unitSphere;  // no other value is ever made
}

}  // namespace

void writeEdgeShapes37(OutputChannel& out, const EdgeShapes& edges)
{
    for (const EdgeShape& shape : edges) {
        // The unit shape's text opens the brace that the closing " }" ends.
        if (shape.declared)
            writeLine(out, "#declare ", shape.name, " = ", unitShape(shape.axis), vectorItem(shape.x, shape.y, shape.z),
                      " }");
        else
            writeLine(out, "// ", shape.name, " is left out: it has a size of 0");
    }
}

}  // namespace vexil
