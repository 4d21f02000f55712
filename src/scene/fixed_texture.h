#pragma once
// The fixed textures that the two variants of a tile or a box wear: the same
// finish, a colour of their own.

#include "output/output_channel.h"

#include <string_view>

namespace vexil {

// Writes the eight lines of a fixed texture: `declaration` ("#declare
// Tile_Texture1 ="), "texture {", `colour` ("    color red .6 green .5 blue .5"),
// the finish and "}".
void writeFixedTexture(OutputChannel& out, std::string_view declaration, std::string_view colour);

}  // namespace vexil
