/*
 * Writes the two tile variants as unions around the origin. writeTileObjects37 asks `edges` once
 * which shapes are declared and keeps the answers as flags in the emitter; walkTileVariants then
 * calls variant() and closeVariant() for each variant in turn.
 */
#include "tiles/tile_objects_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/run_files.h"
#include "tiles/tile_walk.h"

namespace vexil {

namespace {

// The 3.7 lines of a variant: the union of its core box and the edge shapes
// that the declarations file declared, and its texture; no bounding box.
struct TileVariantEmitter37 {
    OutputChannel& dec;
    const LayoutDimensions& layout;
    float r;
    bool corners, xEdges, yEdges;

    void variant(const TileVariant& v, const TileVariantBound&)
    {
        const float hx = layout.tileInnerHalfX, hy = layout.tileInnerHalfY;
        const float nhx = layout.negTileInnerHalfX, nhy = layout.negTileInnerHalfY;
        // Must equal the number of member lines written below, because the opening is chosen from
        // it. With every shape declared it is 1 + 4 + 2 + 2 = 9; with a radius of 0 only the box
        // remains, giving 1.
        const int members = 1 + (corners ? 4 : 0) + (xEdges ? 2 : 0) + (yEdges ? 2 : 0);
        writeLine(dec, "#declare ", v.name, " =");
        writeLine(dec, "object {");
        writeLine(dec, "  ", unionOpening(members));
        // Two opposite corners: half sizes 2 and 1 with r = 0.25 give <-2, -1, -0.25> and <2, 1,
        // 0.25>. The box has the full thickness but stops at the inner half sizes, where the
        // rounded edges begin.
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
    }

    // The walk computes the bounding sizes between variant() and this call, so a size too large
    // ends the run before the closing brace is written.
    void closeVariant()
    {
        writeLine(dec, "}");
        writeLine(dec, "");
        writeLine(dec, "");
    }
};

}  // namespace

void writeTileObjects37(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges)
{
    // The values are matched to the fields by position, and the three flags share a type, so a
    // swapped pair would still compile.
    TileVariantEmitter37 emitter{channel(channels, declarationChannel),
                                 run.layout,
                                 run.settings.edgeRadius,
                                 edges.declares(EdgeAxis::corner),
                                 edges.declares(EdgeAxis::x),
                                 edges.declares(EdgeAxis::y)};
    walkTileVariants(run, emitter);
}

}  // namespace vexil
