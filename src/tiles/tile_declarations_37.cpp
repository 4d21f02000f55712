/*
 * Writes the shapes and textures that later text refers to by name: S1, R1 and U1 for the tile
 * variants, the two tile textures for their texture lines, and Grout_Texture for the slab in the
 * include file. The declarations channel must already be open, and it stays open afterwards.
 */
#include "tiles/tile_declarations_37.h"

#include "output/line_writer.h"
#include "scene/edge_declarations_37.h"
#include "scene/fixed_texture_37.h"
#include "scene/run_files.h"

namespace vexil {

void writeTileDeclarations37(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges)
{
    OutputChannel& dec = channel(channels, declarationChannel);

    writeLine(dec, "// --- declared data needed for: ", run.files.includeFileName);
    writeLine(dec, "");

    // writeTileObjects37 places shapes by the same kind of record, so both need equal `edges`, or
    // a tile would name an undeclared shape.
    writeEdgeShapes37(dec, edges);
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
