/*
 * Writes the start of a box array's declarations file in version-1 syntax, through the channel
 * that writeBoxHeader has to open first. The names declared here are the ones the box variants
 * refer to later, so both sides must change together.
 */
#include "boxes/box_declarations.h"

#include "output/line_writer.h"
#include "scene/fixed_texture.h"
#include "scene/run_files.h"

namespace vexil {

void writeBoxDeclarations(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& out = channel(channels, declarationChannel);
    const float r = settings.edgeRadius;
    const float hx = layout.boxInnerHalfX, hy = layout.boxInnerHalfY, hz = layout.boxInnerHalfZ;

    writeLine(out, "// --- declared data needed for: ", files.includeFileName);
    writeLine(out, "");

    // The corner sphere and an edge cylinder along each axis, stretched over
    // the flat part of the edges by the inner half sizes.
    if (!edges.empty()) {
        // All four are centred on the origin and moved into place by each use. With hx 2 and r
        // 0.5, X1 is scaled <2, 0.5, 0.5>.
        writeLine(out, "#declare S1 = quadric { Sphere scale <", r, r, r, "> }");
        writeLine(out, "#declare X1 = intersection { Disk_X scale <", hx, r, r, "> }");
        writeLine(out, "#declare Y1 = intersection { Disk_Y scale <", r, hy, r, "> }");
        writeLine(out, "#declare Z1 = intersection { Disk_Z scale <", r, r, hz, "> }");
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
