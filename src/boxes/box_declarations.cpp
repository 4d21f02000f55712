#include "boxes/box_declarations.h"

#include "boxes/box_lines.h"

namespace vexil {

namespace {

// "<prefix> a b c > }": the scale of one edge shape.
void writeEdgeShape(OutputChannel& out, std::string_view prefix, float a, float b, float c)
{
    writeString(out, prefix);
    writeNumber(out, a);
    writeNumber(out, b);
    writeNumber(out, c);
    writeString(out, "> }");
    endLine(out);
}

void writeFixedTexture(OutputChannel& out, std::string_view declaration, std::string_view colour)
{
    writeLine(out, declaration);
    writeLine(out, "texture {");
    writeLine(out, colour);
    writeLine(out, "    ambient .2");
    writeLine(out, "    diffuse .6");
    writeLine(out, "    phong 1");
    writeLine(out, "    phong_size 70");
    writeLine(out, "}");
}

}  // namespace

void writeBoxDeclarations(ChannelTable& channels, const SceneSettings& settings,
                          const LayoutDimensions& layout, const OutputFileSet& files, BoxShapeKind kind)
{
    OutputChannel& out = channel(channels, 2);
    const float r = settings.edgeRadius;

    writeString(out, "// --- declared data needed for: ");
    writeString(out, files.includeFileName);
    endLine(out);
    writeLine(out, "");

    if (needsEdgeShapes(kind)) {
        writeEdgeShape(out, "#declare S1 = quadric { Sphere scale <", r, r, r);
        writeEdgeShape(out, "#declare X1 = intersection { Disk_X scale <", layout.boxInnerHalfX, r, r);
        writeEdgeShape(out, "#declare Y1 = intersection { Disk_Y scale <", r, layout.boxInnerHalfY, r);
        writeEdgeShape(out, "#declare Z1 = intersection { Disk_Z scale <", r, r, layout.boxInnerHalfZ);
    }
    writeLine(out, "");

    if (!randomTexturesOn(settings)) {
        writeFixedTexture(out, "#declare Box_Texture1 =", "    color red .6 green .5 blue .5");
        writeLine(out, "");
        writeFixedTexture(out, "#declare Box_Texture2 =", "    color red .3 green .5 blue .5");
    }
    writeLine(out, "");
}

}  // namespace vexil
