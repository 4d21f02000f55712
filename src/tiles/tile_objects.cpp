#include "tiles/tile_objects.h"

#include "output/line_writer.h"
#include "scene/run_files.h"
#include "tiles/tile_walk.h"

namespace vexil {

namespace {

// The version-1 lines of a variant: the union of its core box, corner
// spheres and edge cylinders, its texture and its bounding box.
struct TileVariantEmitter {
    OutputChannel& dec;
    const LayoutDimensions& layout;
    float r;

    void variant(const TileVariant& v, const TileVariantBound& bound)
    {
        const float hx = layout.tileInnerHalfX, hy = layout.tileInnerHalfY;
        const float nhx = layout.negTileInnerHalfX, nhy = layout.negTileInnerHalfY;
        writeLine(dec, "#declare ", v.name, " =");
        writeLine(dec, "object {");
        writeLine(dec, "  union {");
        writeLine(dec, "    box { UnitBox scale <", hx, hy, r, "> }");
        // Corners left-top, left-bottom, right-top, right-bottom, in the plane Z = 0.
        writeLine(dec, "    quadric { S1 translate <", nhx, hy, "0 > }");
        writeLine(dec, "    quadric { S1 translate <", nhx, nhy, "0 > }");
        writeLine(dec, "    quadric { S1 translate <", hx, hy, "0 > }");
        writeLine(dec, "    quadric { S1 translate <", hx, nhy, "0 > }");
        // X edges top and bottom: the first literal has no blank after its 0,
        // the second has one, and the file keeps that difference.
        writeLine(dec, "    intersection { R1 translate < 0", hy, "0 > }");
        writeLine(dec, "    intersection { R1 translate < 0 ", nhy, "0 > }");
        // Y edges left and right.
        writeLine(dec, "    intersection { U1 translate <", nhx, "0 0 > }");
        writeLine(dec, "    intersection { U1 translate <", hx, "0 0 > }");
        writeLine(dec, "  }");
        writeLine(dec, v.textureLine);
        writeLine(dec, "             bounded_by {");
        writeLine(dec, "             box { UnitBox scale <", bound.x, bound.y, bound.z, "> }");
        writeLine(dec, "             }");
    }

    void closeVariant()
    {
        writeLine(dec, "}");
        writeLine(dec, "");
        writeLine(dec, "");
    }
};

}  // namespace

void writeTileObjects(ChannelTable& channels, const RunRecords& run, const EdgeShapes&)
{
    TileVariantEmitter emitter{channel(channels, declarationChannel), run.layout, run.settings.edgeRadius};
    walkTileVariants(run, emitter);
}

}  // namespace vexil
