#include "boxes/box_header.h"

#include "output/line_writer.h"

namespace vexil {

void openBoxFiles(ChannelTable& channels, const OutputFileSet& files)
{
    // Both files are open before anything is written, so a name clash between
    // them ("File already open") leaves no partial file behind.
    openChannel(channels, 1, files.includeFileName);
    openChannel(channels, 2, files.declarationFileName);
}

void writeBoxHeader(ChannelTable& channels, const RunRecords& run)
{
    const auto& [settings, files, layout] = run;
    openBoxFiles(channels, files);
    OutputChannel& out = channel(channels, 1);
    const std::int16_t across = settings.countAcross, down = settings.countDown, deep = settings.countDeep;

    writeLine(out, "/*           - Boxes generated with Vexil 0.1 -");
    // The integer items bring their own blanks: " 3 Box(es) across  4 Box(es) down 2 Arrays deep".
    writeLine(out, "          ", across, "Box(es) across ", down, "Box(es) down", deep, "Arrays deep");
    writeLine(out, "           ", "Total Size: X=", layout.boxTotalX, "Y=", layout.boxTotalY, "Z=", layout.boxTotalZ);
    writeLine(out, "*/");
    writeLine(out, "");
    writeLine(out, "");
}

}  // namespace vexil
