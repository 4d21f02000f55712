#include "boxes/box_objects.h"

#include "boxes/box_lines.h"
#include "driver/grid_steps.h"
#include "base/extended.h"

namespace vexil {

namespace {

struct Variant {
    std::string_view name;
    std::string_view textureLine;
    // The zero in the middle of a Y edge: the first variant's follows the x
    // item's trailing blank directly, the second's has a blank of its own.
    std::string_view yEdgeZero;
};

// "<prefix> a b c > }"
void writeScaled(OutputChannel& out, std::string_view prefix, float a, float b, float c)
{
    writeString(out, prefix);
    writeNumber(out, a);
    writeNumber(out, b);
    writeNumber(out, c);
    writeString(out, "> }");
    endLine(out);
}

void writeEdgeX(OutputChannel& out, float y, float z)
{
    writeString(out, "    intersection { X1 translate < 0 ");
    writeNumber(out, y);
    writeNumber(out, z);
    writeString(out, "> }");
    endLine(out);
}

void writeEdgeY(OutputChannel& out, const Variant& variant, float x, float z)
{
    writeString(out, "    intersection { Y1 translate <");
    writeNumber(out, x);
    writeString(out, variant.yEdgeZero);
    writeNumber(out, z);
    writeString(out, "> }");
    endLine(out);
}

void writeEdgeZ(OutputChannel& out, float x, float y)
{
    writeString(out, "    intersection { Z1 translate <");
    writeNumber(out, x);
    writeNumber(out, y);
    writeString(out, " 0 > }");
    endLine(out);
}

// A plain box or a sphere: the one shape scaled by the half sizes.
void writeSingleShapeVariant(OutputChannel& out, const LayoutDimensions& d, const Variant& variant,
                             std::string_view shape, bool textured)
{
    writeString(out, "#declare ");
    writeString(out, variant.name);
    writeString(out, " = object {");
    endLine(out);
    writeScaled(out, shape, d.boxHalfX, d.boxHalfY, d.boxHalfZ);
    if (textured) writeLine(out, variant.textureLine);
    writeLine(out, "}");
    writeLine(out, "");
}

// A rounded box (with its three body boxes) or a frame (without them): the
// corner spheres and edge cylinders at the inner half sizes, in one union.
void writeRoundedVariant(OutputChannel& out, const LayoutDimensions& d, const Variant& variant,
                         bool withBody, bool textured)
{
    const float x = d.boxInnerHalfX, y = d.boxInnerHalfY, z = d.boxInnerHalfZ;
    const float nx = d.negBoxInnerHalfX, ny = d.negBoxInnerHalfY, nz = d.negBoxInnerHalfZ;

    writeString(out, "#declare ");
    writeString(out, variant.name);
    writeString(out, " =");
    endLine(out);
    writeLine(out, "object {");
    writeLine(out, "  union {");

    if (withBody) {
        writeScaled(out, "    box { UnitBox scale <", x, y, d.boxHalfZ);
        writeScaled(out, "    box { UnitBox scale <", d.boxHalfX, y, z);
        writeScaled(out, "    box { UnitBox scale <", x, d.boxHalfY, z);
    }

    writeScaled(out, "    quadric { S1 translate <", nx, y, nz);
    writeScaled(out, "    quadric { S1 translate <", nx, ny, nz);
    writeScaled(out, "    quadric { S1 translate <", x, y, nz);
    writeScaled(out, "    quadric { S1 translate <", x, ny, nz);
    writeScaled(out, "    quadric { S1 translate <", nx, y, z);
    writeScaled(out, "    quadric { S1 translate <", nx, ny, z);
    writeScaled(out, "    quadric { S1 translate <", x, y, z);
    writeScaled(out, "    quadric { S1 translate <", x, ny, z);

    writeEdgeX(out, y, nz);
    writeEdgeX(out, ny, nz);
    writeEdgeX(out, y, z);
    writeEdgeX(out, ny, z);

    writeEdgeY(out, variant, nx, nz);
    writeEdgeY(out, variant, x, nz);
    writeEdgeY(out, variant, nx, z);
    writeEdgeY(out, variant, x, z);

    writeEdgeZ(out, nx, y);
    writeEdgeZ(out, nx, ny);
    writeEdgeZ(out, x, y);
    writeEdgeZ(out, x, ny);

    writeLine(out, "  }");
    if (textured) writeLine(out, variant.textureLine);
    writeLine(out, "             bounded_by {");
    writeScaled(out, "             box { UnitBox scale <", enlarged(d.boxHalfX), enlarged(d.boxHalfY),
                enlarged(d.boxHalfZ));
    writeLine(out, "             }");
    writeLine(out, "}");
    writeLine(out, "");
    writeLine(out, "");
}

}  // namespace

void writeBoxObjects(ChannelTable& channels, const SceneSettings& settings,
                     const LayoutDimensions& layout, const OutputFileSet& files, BoxShapeKind kind)
{
    OutputChannel& out = channel(channels, 2);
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
    case BoxShapeKind::unrecognised:
        break;
    }
}

}  // namespace vexil
