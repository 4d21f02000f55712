#include "textures/random_textures.h"

#include "output/line_writer.h"
#include "scene/run_files.h"
#include "textures/texture_block.h"
#include "textures/texture_draw.h"

#include <cstdint>

namespace vexil {

void writeRandomTextures(ChannelTable& channels, OutputChannel& console, const RunRecords& run, const Clock& clock,
                         ProgressLine& progress, TextureBlockWriter writeBlock)
{
    const auto& [settings, files, layout] = run;
    if (!randomTexturesOn(settings)) return;

    // The box grid numbers its cells with a 64-bit counter; counting the
    // textures the same way keeps cell k and texture k together for any grid.
    const std::int64_t count = textureCount(settings);
    writeLine(console, count);
    if (count <= 0) return;  // a zero or negative product writes no texture

    OutputChannel& declarations = channel(channels, declarationChannel);
    // Nothing draws before this step, so the run's random source starts here.
    TextureStep step;
    for (std::int64_t texturesDone = 0; texturesDone < count; ++texturesDone) {
        TextureDraw draw = drawTexture(step, declarations, clock);
        writeBlock(declarations, draw, step, files.texturePrefix, layout);
        reportProgress(progress, texturesDone + 1);
    }
}

}  // namespace vexil
