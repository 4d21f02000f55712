#pragma once
// A texture of the declarations file in the current language, where a
// texture holds its colour in a pigment and its surface values in a finish:
//
//   version 1                          current language
//   color red R green G blue B         pigment { color rgb <R, G, B> }
//   wood (or another pattern)          pigment { wood ...
//   turbulence T                         turbulence T ramp_wave noise_generator 1
//   [0 .5 color red .. green .. blue ..  [0 .5 color rgb <.., .., ..>
//   ambient, diffuse, phong, ...       } finish { ambient ... }
//
// The finish values are held until the texture's scale (or its end), so that
// the finish is written whole after the pigment.
//
// Patterns: the ray tracer's version-1 mode draws its patterns from the
// original noise generator; "noise_generator 1" asks for it in each pattern,
// so that agate, bozo, granite, marble and spotted look as they do there, in
// the user's own scenes too. Wood and marble had a ramp wave then and have a
// triangle wave now, which would double their bands; they say "ramp_wave".
//
// Alpha: version 1's alpha a is a filter, as the current language's is, but
// version 1 dims the surface by 1 - a x max(r, g, b) where the current language
// dims it by 1 - a. So the colour keeps a as its filter, and ambient and
// diffuse (the surface's own light, not its highlight) are multiplied by
// (1 - a x max(r, g, b)) / (1 - a): the surface and the shadows it casts are
// as version 1 shows them. The refraction value is left out, since every
// current spelling of it warns; version 1 multiplies by it the light seen
// through the surface, but not its shadows, so without it only what is seen
// through a surface is a little brighter.

#include <string>
#include <string_view>

namespace vexil {

struct TextureState {
    bool open = false;             // between the texture's opening and its closing line
    std::string_view closer;       // "}" of a fixed texture, "    }" of a random one
    bool pigmentOpen = false;      // a pattern's pigment, closed before the finish
    bool inColorMap = false;
    std::string_view waveModifiers;  // what the pattern adds after its turbulence
    bool plainColour = false;
    std::string red, green, blue, alpha;
    std::string ambient, diffuse;
    std::string otherFinish;       // phong, phong_size, reflection: lines ready to write
};

// Opens a texture whose body ends with the line `closer`.
void openTexture(TextureState& texture, std::string_view closer);

// Appends the current-language form of one line of an open texture.
void translateTextureLine(TextureState& texture, std::string_view line, std::string& out);

// Writes what the texture holds, as at its end; for a file cut short.
void finishTexture(TextureState& texture, std::string& out);

// The line and its line end, with "color red X green Y blue Z" written as
// "color rgb <X, Y, Z>" and every vector with commas; the rest copied.
void appendWithColours(std::string& out, std::string_view line);

}  // namespace vexil
