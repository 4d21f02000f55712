/*
 * Opens both output files and writes the include file's opening comment, with the tile counts and
 * total size. It has to run before the other tile writers, which fetch channels 1 and 2 without
 * opening them.
 */
#include "tiles/tile_header.h"

#include "base/extended.h"
#include "output/line_writer.h"

namespace vexil {

// A radius of 0.25 gives 0.5; the doubling is done in Extended and rounded once to a single.
float tileThickness(float edgeRadius) { return toSingle(Extended(edgeRadius) * 2); }

void openTileFiles(ChannelTable& channels, const OutputFileSet& files)
{
    openChannel(channels, 1, files.includeFileName);
    openChannel(channels, 2, files.declarationFileName);
}

void writeTileHeader(ChannelTable& channels, const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    openTileFiles(channels, files);
    OutputChannel& inc = channel(channels, 1);
    // Holds the function and its argument; the thickness is not computed on this line.
    const ComputedNumber z{tileThickness, settings.edgeRadius};

    writeLine(inc, "/*           - Tiles generated with Vexil 0.1 -");
    writeLine(inc, "          ", settings.countAcross, "Tiles across ", settings.countDown, "Tiles down");
    writeLine(inc, "           ", "Total Size: X=", layout.tileTotalX, "Y=", layout.tileTotalY, "Z=", z);
    writeLine(inc, "*/");
    writeLine(inc, "");
    writeLine(inc, "");
}

}  // namespace vexil
