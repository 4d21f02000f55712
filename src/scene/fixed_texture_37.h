#pragma once
// The fixed textures of tile and box variants in POV-Ray 3.7's language,
// beside their version-1 twin (scene/fixed_texture.h): the colour in a
// pigment, the surface values in a finish.

#include "output/output_channel.h"

#include <string_view>

namespace vexil {

// Writes the eleven lines of a fixed texture: `declaration` ("#declare
// Tile_Texture1 ="), "texture {", the pigment of `rgb` ("<.6, .5, .5>"), the
// finish and "}".
void writeFixedTexture37(OutputChannel& out, std::string_view declaration, std::string_view rgb);

}  // namespace vexil
