#include "tiles/tile_objects.h"

#include <string_view>

#include "driver/grid_steps.h"

namespace vexil {

namespace {

struct TileVariant {
    std::string_view name;
    std::string_view textureLine;
};

}  // namespace

void writeTileObjects(ChannelTable& channels, const SceneSettings& settings,
                      const LayoutDimensions& layout, const OutputFileSet& files)
{
    OutputChannel& dec = channel(channels, 2);
    const float r = settings.edgeRadius;
    const float hx = layout.tileInnerHalfX, hy = layout.tileInnerHalfY;
    const float nhx = layout.negTileInnerHalfX, nhy = layout.negTileInnerHalfY;

    const TileVariant variants[] = {
        {files.firstObjectName, "        texture { Tile_Texture1 }"},
        {files.secondObjectName, "        texture { Tile_Texture2 }"},
    };
    for (const TileVariant& v : variants) {
        writeString(dec, "#declare "); writeString(dec, v.name); writeString(dec, " ="); endLine(dec);
        writeString(dec, "object {"); endLine(dec);
        writeString(dec, "  union {"); endLine(dec);
        writeString(dec, "    box { UnitBox scale <"); writeNumber(dec, hx); writeNumber(dec, hy); writeNumber(dec, r); writeString(dec, "> }"); endLine(dec);
        // Corners left-top, left-bottom, right-top, right-bottom, in the plane Z = 0.
        writeString(dec, "    quadric { S1 translate <"); writeNumber(dec, nhx); writeNumber(dec, hy); writeString(dec, "0 > }"); endLine(dec);
        writeString(dec, "    quadric { S1 translate <"); writeNumber(dec, nhx); writeNumber(dec, nhy); writeString(dec, "0 > }"); endLine(dec);
        writeString(dec, "    quadric { S1 translate <"); writeNumber(dec, hx); writeNumber(dec, hy); writeString(dec, "0 > }"); endLine(dec);
        writeString(dec, "    quadric { S1 translate <"); writeNumber(dec, hx); writeNumber(dec, nhy); writeString(dec, "0 > }"); endLine(dec);
        // X edges top and bottom: the first literal has no blank after its 0,
        // the second has one, and the file keeps that difference.
        writeString(dec, "    intersection { R1 translate < 0"); writeNumber(dec, hy); writeString(dec, "0 > }"); endLine(dec);
        writeString(dec, "    intersection { R1 translate < 0 "); writeNumber(dec, nhy); writeString(dec, "0 > }"); endLine(dec);
        // Y edges left and right.
        writeString(dec, "    intersection { U1 translate <"); writeNumber(dec, nhx); writeString(dec, "0 0 > }"); endLine(dec);
        writeString(dec, "    intersection { U1 translate <"); writeNumber(dec, hx); writeString(dec, "0 0 > }"); endLine(dec);
        writeString(dec, "  }"); endLine(dec);
        writeString(dec, v.textureLine); endLine(dec);
        writeString(dec, "             bounded_by {"); endLine(dec);
        // Scaled by the full sizes of the tile, not its half sizes.
        writeString(dec, "             box { UnitBox scale <"); writeNumber(dec, enlarged(settings.tileWidth)); writeNumber(dec, enlarged(settings.tileHeight)); writeNumber(dec, enlarged(r)); writeString(dec, "> }"); endLine(dec);
        writeString(dec, "             }"); endLine(dec);
        writeString(dec, "}"); endLine(dec);
        writeString(dec, ""); endLine(dec);
        writeString(dec, ""); endLine(dec);
    }
}

}  // namespace vexil
