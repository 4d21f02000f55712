#include "boxes/box_declarations_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/fixed_texture_37.h"
#include "scene/run_files.h"

namespace vexil {

void writeBoxDeclarations37(ChannelTable& channels, const RunRecords& run, BoxShapeKind kind)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& out = channel(channels, declarationChannel);
    const float r = settings.edgeRadius;
    const float hx = layout.boxInnerHalfX, hy = layout.boxInnerHalfY, hz = layout.boxInnerHalfZ;

    writeLine(out, "// --- declared data needed for: ", files.includeFileName);
    writeLine(out, "");

    if (needsEdgeShapes(kind)) {
        if (hasSize(r, r, r))
            writeLine(out, "#declare S1 = ", unitSphere, vectorItem(r, r, r), " }");
        else
            writeLine(out, "// S1 is left out: it has a size of 0");
        if (hasSize(hx, r, r))
            writeLine(out, "#declare X1 = ", unitDiskX, vectorItem(hx, r, r), " }");
        else
            writeLine(out, "// X1 is left out: it has a size of 0");
        if (hasSize(r, hy, r))
            writeLine(out, "#declare Y1 = ", unitDiskY, vectorItem(r, hy, r), " }");
        else
            writeLine(out, "// Y1 is left out: it has a size of 0");
        if (hasSize(r, r, hz))
            writeLine(out, "#declare Z1 = ", unitDiskZ, vectorItem(r, r, hz), " }");
        else
            writeLine(out, "// Z1 is left out: it has a size of 0");
    }
    writeLine(out, "");

    if (!randomTexturesOn(settings)) {
        writeFixedTexture37(out, "#declare Box_Texture1 =", "<.6, .5, .5>");
        writeLine(out, "");
        writeFixedTexture37(out, "#declare Box_Texture2 =", "<.3, .5, .5>");
    }
    writeLine(out, "");
}

}  // namespace vexil
