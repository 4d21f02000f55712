#include "tiles/tile_declarations.h"

#include "output/line_writer.h"
#include "scene/fixed_texture.h"
#include "scene/run_files.h"

namespace vexil {

void writeTileDeclarations(ChannelTable& channels, const RunRecords& run, const EdgeShapes&)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& dec = channel(channels, declarationChannel);
    const float r = settings.edgeRadius;
    const float hx = layout.tileInnerHalfX, hy = layout.tileInnerHalfY;

    writeLine(dec, "// --- declared data needed for: ", files.includeFileName);
    writeLine(dec, "");

    // Corner sphere, edge cylinder along X, edge cylinder along Y; the inner
    // half sizes stretch the cylinders over the flat part of the edges.
    writeLine(dec, "#declare S1 = quadric { Sphere scale <", r, r, r, "> }");
    writeLine(dec, "#declare R1 = intersection { Disk_X scale <", hx, r, r, "> }");
    writeLine(dec, "#declare U1 = intersection { Disk_Y scale <", r, hy, r, "> }");
    writeLine(dec, "");

    writeFixedTexture(dec, "#declare Tile_Texture1 =", "    color red .6 green .5 blue .5");
    writeLine(dec, "");
    writeFixedTexture(dec, "#declare Tile_Texture2 =", "    color red .3 green .5 blue .5");
    writeLine(dec, "");

    writeLine(dec, "#declare Grout_Texture =");
    writeLine(dec, "texture {");
    writeLine(dec, "    color red .75 green .85 blue .6");
    writeLine(dec, "    ambient .3");
    writeLine(dec, "    diffuse .6");
    writeLine(dec, "    phong .2");
    writeLine(dec, "    phong_size 10");
    writeLine(dec, "}");
    writeLine(dec, "");

    // The section closes with two empty lines: the one after Grout_Texture and this one.
    writeLine(dec, "");
}

}  // namespace vexil
