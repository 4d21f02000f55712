#include "tiles/tile_objects.h"

#include "output/line_writer.h"
#include "scene/grid_steps.h"
#include "scene/run_files.h"

#include <string_view>

namespace vexil {

namespace {

struct TileVariant {
    std::string_view name;
    std::string_view textureLine;
};

}  // namespace

void writeTileObjects(ChannelTable& channels, const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& dec = channel(channels, declarationChannel);
    const float r = settings.edgeRadius;
    const float hx = layout.tileInnerHalfX, hy = layout.tileInnerHalfY;
    const float nhx = layout.negTileInnerHalfX, nhy = layout.negTileInnerHalfY;
    // Scaled by the full sizes of the tile, not its half sizes. A size too
    // large to enlarge ends the run with the line begun up to it.
    const ComputedNumber boundX{enlarged, settings.tileWidth}, boundY{enlarged, settings.tileHeight};
    const ComputedNumber boundZ{enlarged, r};

    const TileVariant variants[] = {
        {files.firstObjectName, "        texture { Tile_Texture1 }"},
        {files.secondObjectName, "        texture { Tile_Texture2 }"},
    };
    for (const TileVariant& v : variants) {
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
        writeLine(dec, "             box { UnitBox scale <", boundX, boundY, boundZ, "> }");
        writeLine(dec, "             }");
        writeLine(dec, "}");
        writeLine(dec, "");
        writeLine(dec, "");
    }
}

}  // namespace vexil
