#include "boxes/box_header.h"

#include "boxes/box_lines.h"

namespace vexil {

void writeBoxHeader(ChannelTable& channels, const SceneSettings& settings,
                    const LayoutDimensions& layout, const OutputFileSet& files)
{
    // Both files are open before anything is written, so a name clash between
    // them ("File already open") leaves no partial file behind.
    openChannel(channels, 1, files.includeFileName);
    openChannel(channels, 2, files.declarationFileName);
    OutputChannel& out = channel(channels, 1);

    writeLine(out, "/*           - Boxes generated with Vexil 0.1 -");

    // The integer items bring their own blanks: " 3 Box(es) across  4 Box(es) down 2 Arrays deep".
    writeString(out, "          ");
    writeInteger(out, settings.countAcross);
    writeString(out, "Box(es) across ");
    writeInteger(out, settings.countDown);
    writeString(out, "Box(es) down");
    writeInteger(out, settings.countDeep);
    writeString(out, "Arrays deep");
    endLine(out);

    writeString(out, "           ");
    writeString(out, "Total Size: X=");
    writeNumber(out, layout.boxTotalX);
    writeString(out, "Y=");
    writeNumber(out, layout.boxTotalY);
    writeString(out, "Z=");
    writeNumber(out, layout.boxTotalZ);
    endLine(out);

    writeLine(out, "*/");
    writeLine(out, "");
    writeLine(out, "");
}

}  // namespace vexil
