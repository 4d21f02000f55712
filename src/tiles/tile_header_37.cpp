/*
 * Opens both output files and writes the comment block that starts the include file, so it has to
 * run before the sections and the grid that write to those channels.
 */
#include "tiles/tile_header_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/run_files.h"

namespace vexil {

void writeTileHeader37(ChannelTable& channels, const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    openIncludeAndDeclarations(channels, files);
    OutputChannel& inc = channel(channels, includeChannel);
    // Holds a function and its argument; the thickness is computed when the size line is written.
    const ComputedNumber z{tileThickness, settings.edgeRadius};

    writeLine(inc, "/*           - Tiles generated with Vexil 0.1 -");
    writeLine(inc, "          ", settings.countAcross, "Tiles across ", settings.countDown, "Tiles down");
    writeLine(inc, "           ", "Total Size: X=", layout.tileTotalX, "Y=", layout.tileTotalY, "Z=", z);
    writeLine(inc, languageComment);
    writeLine(inc, "*/");
    writeLine(inc, "");
    writeLine(inc, "");
}

}  // namespace vexil
