#include "tiles/tile_declarations_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/fixed_texture_37.h"
#include "scene/run_files.h"

namespace vexil {

void writeTileDeclarations37(ChannelTable& channels, const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& dec = channel(channels, declarationChannel);
    const float r = settings.edgeRadius;
    const float hx = layout.tileInnerHalfX, hy = layout.tileInnerHalfY;

    writeLine(dec, "// --- declared data needed for: ", files.includeFileName);
    writeLine(dec, "");

    if (hasSize(r, r, r))
        writeLine(dec, "#declare S1 = ", unitSphere, vectorItem(r, r, r), " }");
    else
        writeLine(dec, "// S1 is left out: it has a size of 0");
    if (hasSize(hx, r, r))
        writeLine(dec, "#declare R1 = ", unitDiskX, vectorItem(hx, r, r), " }");
    else
        writeLine(dec, "// R1 is left out: it has a size of 0");
    if (hasSize(r, hy, r))
        writeLine(dec, "#declare U1 = ", unitDiskY, vectorItem(r, hy, r), " }");
    else
        writeLine(dec, "// U1 is left out: it has a size of 0");
    writeLine(dec, "");

    writeFixedTexture37(dec, "#declare Tile_Texture1 =", "<.6, .5, .5>");
    writeLine(dec, "");
    writeFixedTexture37(dec, "#declare Tile_Texture2 =", "<.3, .5, .5>");
    writeLine(dec, "");

    writeLine(dec, "#declare Grout_Texture =");
    writeLine(dec, "texture {");
    writeLine(dec, "    pigment { color rgb <.75, .85, .6> }");
    writeLine(dec, "    finish {");
    writeLine(dec, "      ambient .3");
    writeLine(dec, "      diffuse .6");
    writeLine(dec, "      phong .2");
    writeLine(dec, "      phong_size 10");
    writeLine(dec, "    }");
    writeLine(dec, "}");
    writeLine(dec, "");

    // The section closes with two empty lines: the one after Grout_Texture and this one.
    writeLine(dec, "");
}

}  // namespace vexil
