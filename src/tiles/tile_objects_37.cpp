#include "tiles/tile_objects_37.h"

#include "language/shapes_37.h"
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

void writeTileObjects37(ChannelTable& channels, const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& dec = channel(channels, declarationChannel);
    const float r = settings.edgeRadius;
    const float hx = layout.tileInnerHalfX, hy = layout.tileInnerHalfY;
    const float nhx = layout.negTileInnerHalfX, nhy = layout.negTileInnerHalfY;
    // The edge shapes that tile_declarations_37 wrote; a shape left out there
    // is left out of the union here.
    const bool corners = hasSize(r, r, r), xEdges = hasSize(hx, r, r), yEdges = hasSize(r, hy, r);
    const int members = 1 + (corners ? 4 : 0) + (xEdges ? 2 : 0) + (yEdges ? 2 : 0);

    const TileVariant variants[] = {
        {files.firstObjectName, "        texture { Tile_Texture1 }"},
        {files.secondObjectName, "        texture { Tile_Texture2 }"},
    };
    for (const TileVariant& v : variants) {
        writeLine(dec, "#declare ", v.name, " =");
        writeLine(dec, "object {");
        writeLine(dec, "  ", unionOpening(members));
        writeLine(dec, "    box { ", vectorItem(-hx, -hy, -r), ", ", vectorItem(hx, hy, r), " }");
        // Corners left-top, left-bottom, right-top, right-bottom, in the plane Z = 0.
        if (corners) {
            writeLine(dec, "    object { S1 translate ", vectorItem(nhx, hy, "0"), " }");
            writeLine(dec, "    object { S1 translate ", vectorItem(nhx, nhy, "0"), " }");
            writeLine(dec, "    object { S1 translate ", vectorItem(hx, hy, "0"), " }");
            writeLine(dec, "    object { S1 translate ", vectorItem(hx, nhy, "0"), " }");
        }
        // X edges top and bottom.
        if (xEdges) {
            writeLine(dec, "    object { R1 translate ", vectorItem("0", hy, "0"), " }");
            writeLine(dec, "    object { R1 translate ", vectorItem("0", nhy, "0"), " }");
        }
        // Y edges left and right.
        if (yEdges) {
            writeLine(dec, "    object { U1 translate ", vectorItem(nhx, "0", "0"), " }");
            writeLine(dec, "    object { U1 translate ", vectorItem(hx, "0", "0"), " }");
        }
        writeLine(dec, "  }");
        writeLine(dec, v.textureLine);
        // No bounding box, but its sizes are computed where version 1 writes
        // them: a size too large to enlarge ends the run here in either language.
        enlarged(settings.tileWidth);
        enlarged(settings.tileHeight);
        enlarged(r);
        writeLine(dec, "}");
        writeLine(dec, "");
        writeLine(dec, "");
    }
}

}  // namespace vexil
