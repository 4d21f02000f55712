/*
 * Writes the two named box variants as 3.7 declarations into the declarations channel. The shared
 * walk picks the variants and their texture lines and calls one emitter method per variant, chosen
 * by the kind of box; the emitter only turns the values into lines. Sizes come from the run's
 * layout, and four flags taken from the edge shapes decide which pieces a union may name. The
 * declarations of those edge shapes are not written here.
 */
#include "boxes/box_objects_37.h"

#include "boxes/box_walk.h"
#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/run_files.h"

namespace vexil {

namespace {

// The 3.7 lines of the variants; no bounding boxes.
struct BoxVariantEmitter37 {
    // Both references borrow from the caller's channels and run records, so an emitter is good
    // only for the duration of one walk.
    OutputChannel& out;
    const LayoutDimensions& layout;
    bool corners, xEdges, yEdges, zEdges;  // the edge shapes that the declarations file declared

    // A plain box or a sphere: the one shape at the half sizes.
    void singleShapeVariant(const BoxVariant& variant, BoxShapeKind kind)
    {
        const float x = layout.boxHalfX, y = layout.boxHalfY, z = layout.boxHalfZ;
        writeLine(out, "#declare ", variant.name, " = object {");
        if (kind == BoxShapeKind::plainBox)
            writeLine(out, "   box { ", vectorItem(-x, -y, -z), ", ", vectorItem(x, y, z), " }");
        else if (hasSize(x, y, z))
            writeLine(out, "   ", unitSphere, vectorItem(x, y, z), " }");
        else
            writeLine(out, "   ", emptyObject);
        // The line is empty with random textures, where each placed box brings its own; writing it
        // anyway would leave a blank line inside the object.
        if (!variant.textureLine.empty()) writeLine(out, variant.textureLine);
        writeLine(out, "}");
        writeLine(out, "");
    }

    // Called once after both variants, so the pair ends with two blank lines; roundedVariant
    // writes both of its own after each variant.
    void closeSingleShapes() { writeLine(out, ""); }

    // A rounded box (with its three body boxes) or a frame (without them): the
    // corner spheres and edge cylinders that are declared, at the inner half
    // sizes, in one union.
    void roundedVariant(const BoxVariant& variant, bool withBody, const BoxVariantBound&)
    {
        const float x = layout.boxInnerHalfX, y = layout.boxInnerHalfY, z = layout.boxInnerHalfZ;
        const float nx = layout.negBoxInnerHalfX, ny = layout.negBoxInnerHalfY, nz = layout.negBoxInnerHalfZ;
        const float hx = layout.boxHalfX, hy = layout.boxHalfY, hz = layout.boxHalfZ;
        // This count must agree with the blocks below, as the union's opening is made from it: a
        // rounded box with every edge shape has 3 + 8 + 4 + 4 + 4 = 23 members, a frame 20.
        const int members = (withBody ? 3 : 0) + (corners ? 8 : 0) + (xEdges ? 4 : 0) + (yEdges ? 4 : 0) +
                            (zEdges ? 4 : 0);

        writeLine(out, "#declare ", variant.name, " =");
        writeLine(out, "object {");
        writeLine(out, "  ", unionOpening(members));
        // Only a frame with no declared edge shape gets here, since a body always adds three
        // boxes.
        if (members == 0) writeLine(out, "    ", emptyObject);

        // Each box reaches the full half size along one axis and the inner one along the other
        // two. With half sizes 5 and inner ones 4, the first spans 4 by 4 by 5 either way, leaving
        // edges and corners to the other pieces.
        if (withBody) {
            writeLine(out, "    box { ", vectorItem(-x, -y, -hz), ", ", vectorItem(x, y, hz), " }");
            writeLine(out, "    box { ", vectorItem(-hx, -y, -z), ", ", vectorItem(hx, y, z), " }");
            writeLine(out, "    box { ", vectorItem(-x, -hy, -z), ", ", vectorItem(x, hy, z), " }");
        }

        // One for each combination of signs, 2 x 2 x 2 = 8.
        if (corners) {
            writeLine(out, "    object { S1 translate ", vectorItem(nx, y, nz), " }");
            writeLine(out, "    object { S1 translate ", vectorItem(nx, ny, nz), " }");
            writeLine(out, "    object { S1 translate ", vectorItem(x, y, nz), " }");
            writeLine(out, "    object { S1 translate ", vectorItem(x, ny, nz), " }");
            writeLine(out, "    object { S1 translate ", vectorItem(nx, y, z), " }");
            writeLine(out, "    object { S1 translate ", vectorItem(nx, ny, z), " }");
            writeLine(out, "    object { S1 translate ", vectorItem(x, y, z), " }");
            writeLine(out, "    object { S1 translate ", vectorItem(x, ny, z), " }");
        }

        // An edge piece stays centred along its own axis, hence the fixed "0", and takes the four
        // sign pairs of the other two.
        if (xEdges) {
            writeLine(out, "    object { X1 translate ", vectorItem("0", y, nz), " }");
            writeLine(out, "    object { X1 translate ", vectorItem("0", ny, nz), " }");
            writeLine(out, "    object { X1 translate ", vectorItem("0", y, z), " }");
            writeLine(out, "    object { X1 translate ", vectorItem("0", ny, z), " }");
        }

        if (yEdges) {
            writeLine(out, "    object { Y1 translate ", vectorItem(nx, "0", nz), " }");
            writeLine(out, "    object { Y1 translate ", vectorItem(x, "0", nz), " }");
            writeLine(out, "    object { Y1 translate ", vectorItem(nx, "0", z), " }");
            writeLine(out, "    object { Y1 translate ", vectorItem(x, "0", z), " }");
        }

        if (zEdges) {
            writeLine(out, "    object { Z1 translate ", vectorItem(nx, y, "0"), " }");
            writeLine(out, "    object { Z1 translate ", vectorItem(nx, ny, "0"), " }");
            writeLine(out, "    object { Z1 translate ", vectorItem(x, y, "0"), " }");
            writeLine(out, "    object { Z1 translate ", vectorItem(x, ny, "0"), " }");
        }

        writeLine(out, "  }");
        // Written after the union's closing brace, so one texture applies to the union as a whole.
        if (!variant.textureLine.empty()) writeLine(out, variant.textureLine);
        writeLine(out, "}");
        writeLine(out, "");
        writeLine(out, "");
    }
};

}  // namespace

void writeBoxObjects37(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind, const EdgeShapes& edges)
{
    // The values fill the members by position, and the four flags share one type: a changed order
    // would still compile but pair flags with the wrong pieces.
    BoxVariantEmitter37 emitter{channel(channels, declarationChannel), run.layout,
                                edges.declares(EdgeAxis::corner),      edges.declares(EdgeAxis::x),
                                edges.declares(EdgeAxis::y),           edges.declares(EdgeAxis::z)};
    walkBoxVariants(run, kind, emitter);
}

}  // namespace vexil
