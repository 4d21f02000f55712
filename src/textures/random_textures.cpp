#include "textures/random_textures.h"

#include <cstdint>

#include "output/text.h"
#include "textures/texture_block.h"
#include "textures/texture_draw.h"

namespace vexil {

void writeRandomTextures(ChannelTable& channels, OutputChannel& console, const SceneSettings& settings,
                         const LayoutDimensions& layout, const OutputFileSet& files, const Clock& clock,
                         ProgressLine& progress)
{
    if (upperCase(settings.randomTextures) != "Y") return;

    // The box grid numbers its cells with a 64-bit counter; counting the
    // textures the same way keeps cell k and texture k together for any grid.
    std::int64_t textureCount =
        std::int64_t(settings.countDown) * settings.countAcross * settings.countDeep;
    writeInteger(console, textureCount);
    endLine(console);
    if (textureCount <= 0) return;  // a zero or negative product writes no texture

    OutputChannel& declarations = channel(channels, 2);
    // Nothing draws before this step, so the run's random source starts here.
    TextureStep step;
    for (std::int64_t texturesDone = 0; texturesDone < textureCount; ++texturesDone) {
        TextureDraw draw = drawTexture(step, declarations, clock);
        writeTextureBlock(declarations, draw, step, files.texturePrefix, layout);
        reportProgress(progress, texturesDone + 1);
    }
}

}  // namespace vexil
