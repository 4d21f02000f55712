#include "boxes/box_objects.h"

#include "boxes/box_walk.h"
#include "output/line_writer.h"
#include "scene/run_files.h"

namespace vexil {

namespace {

// The version-1 lines of the variants.
struct BoxVariantEmitter {
    OutputChannel& out;
    const LayoutDimensions& layout;

    // A plain box or a sphere: the one shape scaled by the half sizes.
    void singleShapeVariant(const BoxVariant& variant, BoxShapeKind kind)
    {
        const std::string_view shape = kind == BoxShapeKind::plainBox ? "   box { UnitBox scale <"
                                                                      : "   quadric { Sphere scale <";
        writeLine(out, "#declare ", variant.name, " = object {");
        writeLine(out, shape, layout.boxHalfX, layout.boxHalfY, layout.boxHalfZ, "> }");
        if (!variant.textureLine.empty()) writeLine(out, variant.textureLine);
        writeLine(out, "}");
        writeLine(out, "");
    }

    void closeSingleShapes() { writeLine(out, ""); }

    // A rounded box (with its three body boxes) or a frame (without them): the
    // corner spheres and edge cylinders at the inner half sizes, in one union,
    // and its bounding box.
    void roundedVariant(const BoxVariant& variant, bool withBody, const BoxVariantBound& bound)
    {
        const float x = layout.boxInnerHalfX, y = layout.boxInnerHalfY, z = layout.boxInnerHalfZ;
        const float nx = layout.negBoxInnerHalfX, ny = layout.negBoxInnerHalfY, nz = layout.negBoxInnerHalfZ;
        // The zero in the middle of a Y edge: the first variant's follows the x
        // item's trailing blank directly, the second's has a blank of its own.
        const std::string_view yZero = variant.first ? "0 " : " 0 ";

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
        if (!variant.textureLine.empty()) writeLine(out, variant.textureLine);
        writeLine(out, "             bounded_by {");
        writeLine(out, "             box { UnitBox scale <", bound.x, bound.y, bound.z, "> }");
        writeLine(out, "             }");
        writeLine(out, "}");
        writeLine(out, "");
        writeLine(out, "");
    }
};

}  // namespace

void writeBoxObjects(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind, const EdgeShapes&)
{
    BoxVariantEmitter emitter{channel(channels, declarationChannel), run.layout};
    walkBoxVariants(run, kind, emitter);
}

}  // namespace vexil
