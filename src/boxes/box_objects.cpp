#include "boxes/box_objects.h"

#include "output/line_writer.h"
#include "scene/grid_steps.h"
#include "scene/run_files.h"

namespace vexil {

namespace {

struct Variant {
    std::string_view name;
    std::string_view textureLine;
    // The zero in the middle of a Y edge: the first variant's follows the x
    // item's trailing blank directly, the second's has a blank of its own.
    std::string_view yEdgeZero;
};

// A plain box or a sphere: the one shape scaled by the half sizes.
void writeSingleShapeVariant(OutputChannel& out, const LayoutDimensions& layout, const Variant& variant,
                             std::string_view shape, bool textured)
{
    writeLine(out, "#declare ", variant.name, " = object {");
    writeLine(out, shape, layout.boxHalfX, layout.boxHalfY, layout.boxHalfZ, "> }");
    if (textured) writeLine(out, variant.textureLine);
    writeLine(out, "}");
    writeLine(out, "");
}

// A rounded box (with its three body boxes) or a frame (without them): the
// corner spheres and edge cylinders at the inner half sizes, in one union.
void writeRoundedVariant(OutputChannel& out, const LayoutDimensions& layout, const Variant& variant, bool withBody,
                         bool textured)
{
    const float x = layout.boxInnerHalfX, y = layout.boxInnerHalfY, z = layout.boxInnerHalfZ;
    const float nx = layout.negBoxInnerHalfX, ny = layout.negBoxInnerHalfY, nz = layout.negBoxInnerHalfZ;
    const std::string_view yZero = variant.yEdgeZero;

    writeLine(out, "#declare ", variant.name, " =");
    writeLine(out, "object {");
    writeLine(out, "  union {");

    if (withBody) {
        writeLine(out, "    box { UnitBox scale <", x, y, layout.boxHalfZ, "> }");
        writeLine(out, "    box { UnitBox scale <", layout.boxHalfX, y, z, "> }");
        writeLine(out, "    box { UnitBox scale <", x, layout.boxHalfY, z, "> }");
    }

    writeLine(out, "    quadric { S1 translate <", nx, y, nz, "> }");
    writeLine(out, "    quadric { S1 translate <", nx, ny, nz, "> }");
    writeLine(out, "    quadric { S1 translate <", x, y, nz, "> }");
    writeLine(out, "    quadric { S1 translate <", x, ny, nz, "> }");
    writeLine(out, "    quadric { S1 translate <", nx, y, z, "> }");
    writeLine(out, "    quadric { S1 translate <", nx, ny, z, "> }");
    writeLine(out, "    quadric { S1 translate <", x, y, z, "> }");
    writeLine(out, "    quadric { S1 translate <", x, ny, z, "> }");

    writeLine(out, "    intersection { X1 translate < 0 ", y, nz, "> }");
    writeLine(out, "    intersection { X1 translate < 0 ", ny, nz, "> }");
    writeLine(out, "    intersection { X1 translate < 0 ", y, z, "> }");
    writeLine(out, "    intersection { X1 translate < 0 ", ny, z, "> }");

    writeLine(out, "    intersection { Y1 translate <", nx, yZero, nz, "> }");
    writeLine(out, "    intersection { Y1 translate <", x, yZero, nz, "> }");
    writeLine(out, "    intersection { Y1 translate <", nx, yZero, z, "> }");
    writeLine(out, "    intersection { Y1 translate <", x, yZero, z, "> }");

    writeLine(out, "    intersection { Z1 translate <", nx, y, " 0 > }");
    writeLine(out, "    intersection { Z1 translate <", nx, ny, " 0 > }");
    writeLine(out, "    intersection { Z1 translate <", x, y, " 0 > }");
    writeLine(out, "    intersection { Z1 translate <", x, ny, " 0 > }");

    writeLine(out, "  }");
    if (textured) writeLine(out, variant.textureLine);
    const float bx = enlarged(layout.boxHalfX), by = enlarged(layout.boxHalfY), bz = enlarged(layout.boxHalfZ);
    writeLine(out, "             bounded_by {");
    writeLine(out, "             box { UnitBox scale <", bx, by, bz, "> }");
    writeLine(out, "             }");
    writeLine(out, "}");
    writeLine(out, "");
    writeLine(out, "");
}

}  // namespace

void writeBoxObjects(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& out = channel(channels, declarationChannel);
    const Variant first{files.firstObjectName, "        texture { Box_Texture1 }", "0 "};
    const Variant second{files.secondObjectName, "        texture { Box_Texture2 }", " 0 "};
    // With random textures each placed box gets its texture in the grid instead.
    const bool textured = !randomTexturesOn(settings);

    switch (kind) {
    case BoxShapeKind::plainBox:
    case BoxShapeKind::sphere: {
        std::string_view shape = kind == BoxShapeKind::plainBox ? "   box { UnitBox scale <"
                                                                : "   quadric { Sphere scale <";
        writeSingleShapeVariant(out, layout, first, shape, textured);
        writeSingleShapeVariant(out, layout, second, shape, textured);
        writeLine(out, "");
        break;
    }
    case BoxShapeKind::roundedBox:
    case BoxShapeKind::frame: {
        bool withBody = kind == BoxShapeKind::roundedBox;
        writeRoundedVariant(out, layout, first, withBody, textured);
        writeRoundedVariant(out, layout, second, withBody, textured);
        break;
    }
    case BoxShapeKind::unrecognised: break;
    }
}

}  // namespace vexil
