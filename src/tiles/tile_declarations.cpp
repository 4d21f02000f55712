#include "tiles/tile_declarations.h"

namespace vexil {

void writeTileDeclarations(ChannelTable& channels, const SceneSettings& settings,
                           const LayoutDimensions& layout, const OutputFileSet& files)
{
    OutputChannel& dec = channel(channels, 2);
    const float r = settings.edgeRadius;

    writeString(dec, "// --- declared data needed for: "); writeString(dec, files.includeFileName); endLine(dec);
    writeString(dec, ""); endLine(dec);

    // Corner sphere, edge cylinder along X, edge cylinder along Y; the inner
    // half sizes stretch the cylinders over the flat part of the edges.
    writeString(dec, "#declare S1 = quadric { Sphere scale <"); writeNumber(dec, r); writeNumber(dec, r); writeNumber(dec, r); writeString(dec, "> }"); endLine(dec);
    writeString(dec, "#declare R1 = intersection { Disk_X scale <"); writeNumber(dec, layout.tileInnerHalfX); writeNumber(dec, r); writeNumber(dec, r); writeString(dec, "> }"); endLine(dec);
    writeString(dec, "#declare U1 = intersection { Disk_Y scale <"); writeNumber(dec, r); writeNumber(dec, layout.tileInnerHalfY); writeNumber(dec, r); writeString(dec, "> }"); endLine(dec);
    writeString(dec, ""); endLine(dec);

    writeString(dec, "#declare Tile_Texture1 ="); endLine(dec);
    writeString(dec, "texture {"); endLine(dec);
    writeString(dec, "    color red .6 green .5 blue .5"); endLine(dec);
    writeString(dec, "    ambient .2"); endLine(dec);
    writeString(dec, "    diffuse .6"); endLine(dec);
    writeString(dec, "    phong 1"); endLine(dec);
    writeString(dec, "    phong_size 70"); endLine(dec);
    writeString(dec, "}"); endLine(dec);
    writeString(dec, ""); endLine(dec);

    writeString(dec, "#declare Tile_Texture2 ="); endLine(dec);
    writeString(dec, "texture {"); endLine(dec);
    writeString(dec, "    color red .3 green .5 blue .5"); endLine(dec);
    writeString(dec, "    ambient .2"); endLine(dec);
    writeString(dec, "    diffuse .6"); endLine(dec);
    writeString(dec, "    phong 1"); endLine(dec);
    writeString(dec, "    phong_size 70"); endLine(dec);
    writeString(dec, "}"); endLine(dec);
    writeString(dec, ""); endLine(dec);

    writeString(dec, "#declare Grout_Texture ="); endLine(dec);
    writeString(dec, "texture {"); endLine(dec);
    writeString(dec, "    color red .75 green .85 blue .6"); endLine(dec);
    writeString(dec, "    ambient .3"); endLine(dec);
    writeString(dec, "    diffuse .6"); endLine(dec);
    writeString(dec, "    phong .2"); endLine(dec);
    writeString(dec, "    phong_size 10"); endLine(dec);
    writeString(dec, "}"); endLine(dec);
    writeString(dec, ""); endLine(dec);

    // The section closes with two empty lines: the one after Grout_Texture and this one.
    writeString(dec, ""); endLine(dec);
}

}  // namespace vexil
