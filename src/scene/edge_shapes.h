#pragma once
// The edge shapes that round a tile or a box: the corner sphere S1 and a
// cylinder along each axis that an edge follows (a tile's R1 along X and U1
// along Y; a box's X1, Y1 and Z1), each scaled by the edge radius and, along
// its own axis, by the inner half size. The declarations file declares them
// and the variants place them.
//
// Which of them a file declares is decided here, once for the run, and read
// by the declarations writers, the variant writers and the name warnings. A
// version-1 file declares every one its arrangement needs. POV-Ray 3.7 warns
// at a scale of 0 and takes 1 instead, so its files leave out a shape with a
// scale of 0 along any axis, which draws nothing, and every use of it.

#include "scene/run_records.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vexil {

// The unit shape that an edge shape scales: the sphere, or the cylinder along an axis.
enum class EdgeAxis { corner, x, y, z };

struct EdgeShape {
    std::string_view name;
    EdgeAxis axis = EdgeAxis::corner;
    float x = 0, y = 0, z = 0;  // its scale
    bool declared = false;      // the file declares it, and the variants place it
};

// What the files of a language do with a shape whose scale is 0 along an axis.
enum class ZeroScaleShapes { declared, leftOut };

struct EdgeShapes {
    std::array<EdgeShape, 4> shapes{};
    std::size_t count = 0;
    const EdgeShape* begin() const { return shapes.data(); }
    const EdgeShape* end() const { return shapes.data() + count; }
    bool empty() const { return count == 0; }
    // Whether the shape of `axis` is declared, so that the variants place it.
    bool declares(EdgeAxis axis) const;
};

// Whether a shape scaled by <x, y, z> draws anything: not with a scale of 0
// along any axis.
inline bool hasSize(float x, float y, float z) { return x != 0 && y != 0 && z != 0; }

// The edge shapes of the run's arrangement in the order they are declared: a
// tile set's S1, R1 and U1; a box array's S1, X1, Y1 and Z1 when its kind
// needs them (needsEdgeShapes); none for a box kind without them, or when
// the run chose neither mode.
EdgeShapes edgeShapesOf(const RunRecords& run, ZeroScaleShapes zeroScale);

}  // namespace vexil
