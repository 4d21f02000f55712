#include "boxes/box_objects_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/run_files.h"

namespace vexil {

namespace {

struct Variant {
    std::string_view name;
    std::string_view textureLine;
};

// A plain box or a sphere: the one shape at the half sizes.
void writeSingleShapeVariant37(OutputChannel& out, const LayoutDimensions& layout, const Variant& variant,
                               BoxShapeKind kind, bool textured)
{
    const float x = layout.boxHalfX, y = layout.boxHalfY, z = layout.boxHalfZ;
    writeLine(out, "#declare ", variant.name, " = object {");
    if (kind == BoxShapeKind::plainBox)
        writeLine(out, "   box { ", vectorItem(-x, -y, -z), ", ", vectorItem(x, y, z), " }");
    else if (hasSize(x, y, z))
        writeLine(out, "   ", unitSphere, vectorItem(x, y, z), " }");
    else
        writeLine(out, "   ", emptyObject);
    if (textured) writeLine(out, variant.textureLine);
    writeLine(out, "}");
    writeLine(out, "");
}

// A rounded box (with its three body boxes) or a frame (without them): the
// corner spheres and edge cylinders that have a size, at the inner half
// sizes, in one union.
void writeRoundedVariant37(OutputChannel& out, const SceneSettings& settings, const LayoutDimensions& layout,
                           const Variant& variant, bool withBody, bool textured)
{
    const float r = settings.edgeRadius;
    const float x = layout.boxInnerHalfX, y = layout.boxInnerHalfY, z = layout.boxInnerHalfZ;
    const float nx = layout.negBoxInnerHalfX, ny = layout.negBoxInnerHalfY, nz = layout.negBoxInnerHalfZ;
    const float hx = layout.boxHalfX, hy = layout.boxHalfY, hz = layout.boxHalfZ;
    // The edge shapes that box_declarations_37 wrote; a shape left out there
    // is left out of the union here.
    const bool corners = hasSize(r, r, r), xEdges = hasSize(x, r, r), yEdges = hasSize(r, y, r);
    const bool zEdges = hasSize(r, r, z);
    const int members = (withBody ? 3 : 0) + (corners ? 8 : 0) + (xEdges ? 4 : 0) + (yEdges ? 4 : 0) + (zEdges ? 4 : 0);

    writeLine(out, "#declare ", variant.name, " =");
    writeLine(out, "object {");
    writeLine(out, "  ", unionOpening(members));
    if (members == 0) writeLine(out, "    ", emptyObject);

    if (withBody) {
        writeLine(out, "    box { ", vectorItem(-x, -y, -hz), ", ", vectorItem(x, y, hz), " }");
        writeLine(out, "    box { ", vectorItem(-hx, -y, -z), ", ", vectorItem(hx, y, z), " }");
        writeLine(out, "    box { ", vectorItem(-x, -hy, -z), ", ", vectorItem(x, hy, z), " }");
    }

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
    if (textured) writeLine(out, variant.textureLine);
    // No bounding box: its sizes, half sizes times 1.01, stay in the single
    // range, so leaving them out changes no failure.
    writeLine(out, "}");
    writeLine(out, "");
    writeLine(out, "");
}

}  // namespace

void writeBoxObjects37(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& out = channel(channels, declarationChannel);
    const Variant first{files.firstObjectName, "        texture { Box_Texture1 }"};
    const Variant second{files.secondObjectName, "        texture { Box_Texture2 }"};
    // With random textures each placed box gets its texture in the grid instead.
    const bool textured = !randomTexturesOn(settings);

    switch (kind) {
    case BoxShapeKind::plainBox:
    case BoxShapeKind::sphere:
        writeSingleShapeVariant37(out, layout, first, kind, textured);
        writeSingleShapeVariant37(out, layout, second, kind, textured);
        writeLine(out, "");
        break;
    case BoxShapeKind::roundedBox:
    case BoxShapeKind::frame: {
        bool withBody = kind == BoxShapeKind::roundedBox;
        writeRoundedVariant37(out, settings, layout, first, withBody, textured);
        writeRoundedVariant37(out, settings, layout, second, withBody, textured);
        break;
    }
    case BoxShapeKind::unrecognised: break;
    }
}

}  // namespace vexil
