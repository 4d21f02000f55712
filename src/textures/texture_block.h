#pragma once
// Writing one random texture declaration to the declarations file.

#include "output/output_channel.h"
#include "scene/layout.h"
#include "textures/texture_draw.h"

#include <string_view>

namespace vexil {

// Writes the declaration of the texture `step` last drew: an empty line, the
// name line and the body that `draw.patternPick` selects (one of nine patterns
// with a colour map, or a plain colour), scaled to the half sizes of one box.
void writeTextureBlock(OutputChannel& declarations, const TextureDraw& draw, const TextureStep& step,
                       std::string_view texturePrefix, const LayoutDimensions& layout);

// A writer of one texture declaration in one scene language: this one, or
// the 3.7 writer (textures/texture_block_37.h).
using TextureBlockWriter = void (*)(OutputChannel& declarations, const TextureDraw& draw, const TextureStep& step,
                                    std::string_view texturePrefix, const LayoutDimensions& layout);

// Whether a plain colour with this alpha text also gets its refraction line:
// the text from its eighth character on, at most 18 of them, reads as a
// number other than 0.
bool alphaGivesRefraction(std::string_view alphaText);

}  // namespace vexil
