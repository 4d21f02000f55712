/*
 * Opens both output files of a box array and starts the include file, so it must run before the
 * declarations, objects and grid are written.
 */
#include "boxes/box_header.h"

#include "output/line_writer.h"
#include "scene/run_files.h"

namespace vexil {

void writeBoxHeader(ChannelTable& channels, const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    openIncludeAndDeclarations(channels, files);
    OutputChannel& out = channel(channels, includeChannel);
    const std::int16_t across = settings.countAcross, down = settings.countDown, deep = settings.countDeep;

    // Everything up to the closing line is a block comment, so the ray tracer ignores the counts
    // and sizes.
    writeLine(out, "/*           - Boxes generated with Vexil 0.1 -");
    // The integer items bring their own blanks: " 3 Box(es) across  4 Box(es) down 2 Arrays deep".
    writeLine(out, "          ", across, "Box(es) across ", down, "Box(es) down", deep, "Arrays deep");
    writeLine(out, "           ", "Total Size: X=", layout.boxTotalX, "Y=", layout.boxTotalY, "Z=", layout.boxTotalZ);
    writeLine(out, "*/");
    writeLine(out, "");
    writeLine(out, "");
}

}  // namespace vexil
