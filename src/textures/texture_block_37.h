#pragma once
// One random texture declaration in POV-Ray 3.7's language, beside its
// version-1 twin (textures/texture_block.h). A 3.7 texture holds its colour
// in a pigment and its surface values in a finish:
//
//   version 1                          3.7
//   color red R green G blue B         pigment { color rgb <R, G, B> }
//   wood (or another pattern)          pigment { wood ...
//   turbulence T                         turbulence T ramp_wave noise_generator 1
//   [0 .5 color red .. green .. blue ..  [0 .5 color rgb <.., .., ..>
//   ambient, diffuse, phong, ...       } finish { ambient ... }
//
// Patterns: the ray tracer's version-1 mode draws its patterns from the
// original noise generator; "noise_generator 1" asks for it in each pattern,
// so that agate, bozo, granite, marble and spotted look as they do there, in
// the user's own scenes too. Wood and marble had a ramp wave then and have a
// triangle wave now, which would double their bands; they say "ramp_wave".
//
// Alpha: version 1's alpha a is a filter, as 3.7's is, but version 1 dims
// the surface by 1 - a x max(r, g, b) where 3.7 dims it by 1 - a. So the
// colour keeps a as its filter, and ambient and diffuse (the surface's own
// light, not its highlight) are multiplied by (1 - a x max(r, g, b)) / (1 - a):
// the surface and the shadows it casts are as version 1 shows them. The
// factor is computed from the values that the version-1 file shows (their
// seven digits), so that the two files say the same. The refraction value is
// left out, since every 3.7 spelling of it warns; version 1 multiplies by it
// the light seen through the surface, but not its shadows, so without it only
// what is seen through a surface is a little brighter.

#include "output/output_channel.h"
#include "scene/layout.h"
#include "textures/texture_draw.h"

#include <string_view>

namespace vexil {

// Writes the 3.7 declaration of the texture `step` last drew, with the same
// values, in the same order of declarations, as writeTextureBlock.
void writeTextureBlock37(OutputChannel& declarations, const TextureDraw& draw, const TextureStep& step,
                         std::string_view texturePrefix, const LayoutDimensions& layout);

// The factor of ambient and diffuse for a plain colour whose filter shows
// `alpha` and whose largest part shows `brightest`, as the files show them.
Extended alphaFactor(Extended alpha, Extended brightest);

}  // namespace vexil
