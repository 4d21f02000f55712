/*
 * Builds the list of edge shapes for the chosen arrangement; a shape left out keeps its entry with
 * the flag off, so code that walks the list must test it.
 */
#include "scene/edge_shapes.h"

#include "scene/box_kind.h"

#include <algorithm>

namespace vexil {

bool EdgeShapes::declares(EdgeAxis axis) const
{
    return std::any_of(begin(), end(), [axis](const EdgeShape& shape) { return shape.axis == axis && shape.declared; });
}

EdgeShapes edgeShapesOf(const RunRecords& run, ZeroScaleShapes zeroScale)
{
    const auto& [settings, files, layout] = run;
    const float r = settings.edgeRadius;
    EdgeShapes edges;
    auto add = [&](std::string_view name, EdgeAxis axis, float x, float y, float z) {
        // With an edge radius of 0 each shape below has a zero scale, so leftOut declares none.
        const bool declared = zeroScale == ZeroScaleShapes::declared || hasSize(x, y, z);
        // The index is unchecked: a box array fills all four places, so a fifth shape needs a
        // larger array.
        edges.shapes[edges.count++] = EdgeShape{name, axis, x, y, z, declared};
    };
    if (tilesChosen(settings)) {
        add("S1", EdgeAxis::corner, r, r, r);
        add("R1", EdgeAxis::x, layout.tileInnerHalfX, r, r);
        add("U1", EdgeAxis::y, r, layout.tileInnerHalfY, r);
    } else if (boxArraysChosen(settings) && needsEdgeShapes(classifyBoxKind(settings.boxKind))) {
        add("S1", EdgeAxis::corner, r, r, r);
        add("X1", EdgeAxis::x, layout.boxInnerHalfX, r, r);
        add("Y1", EdgeAxis::y, r, layout.boxInnerHalfY, r);
        add("Z1", EdgeAxis::z, r, r, layout.boxInnerHalfZ);
    }
    return edges;
}

}  // namespace vexil
