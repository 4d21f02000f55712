#include "tiles/tile_header.h"

#include "base/extended.h"

namespace vexil {

void writeTileHeader(ChannelTable& channels, const SceneSettings& settings,
                     const LayoutDimensions& layout, const OutputFileSet& files)
{
    // Both files exist before anything is written to either.
    openChannel(channels, 1, files.includeFileName);
    openChannel(channels, 2, files.declarationFileName);
    OutputChannel& inc = channel(channels, 1);

    // The Z size is the tile's thickness, twice the edge radius.
    writeString(inc, "/*           - Tiles generated with Vexil 0.1 -"); endLine(inc);
    writeString(inc, "          "); writeInteger(inc, settings.countAcross); writeString(inc, "Tiles across "); writeInteger(inc, settings.countDown); writeString(inc, "Tiles down"); endLine(inc);
    writeString(inc, "           "); writeString(inc, "Total Size: X="); writeNumber(inc, layout.tileTotalX); writeString(inc, "Y="); writeNumber(inc, layout.tileTotalY); writeString(inc, "Z="); writeNumber(inc, toSingle(Extended(settings.edgeRadius) * 2)); endLine(inc);
    writeString(inc, "*/"); endLine(inc);
    writeString(inc, ""); endLine(inc);
    writeString(inc, ""); endLine(inc);
}

}  // namespace vexil
