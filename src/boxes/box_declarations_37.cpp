/*
 * Writes the same section in 3.7 syntax, to a declarations channel that must already be open.
 */
#include "boxes/box_declarations_37.h"

#include "output/line_writer.h"
#include "scene/edge_declarations_37.h"
#include "scene/fixed_texture_37.h"
#include "scene/run_files.h"

namespace vexil {

void writeBoxDeclarations37(ChannelTable& channels, const RunRecords& run, const EdgeShapes& edges)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& out = channel(channels, declarationChannel);

    writeLine(out, "// --- declared data needed for: ", files.includeFileName);
    writeLine(out, "");
    // Called even when the kind needs no edge shapes; what to write then is left to this function.
    writeEdgeShapes37(out, edges);
    writeLine(out, "");

    if (!randomTexturesOn(settings)) {
        // The same red, green and blue as in version 1, as one vector.
        writeFixedTexture37(out, "#declare Box_Texture1 =", "<.6, .5, .5>");
        writeLine(out, "");
        writeFixedTexture37(out, "#declare Box_Texture2 =", "<.3, .5, .5>");
    }
    writeLine(out, "");
}

}  // namespace vexil
