#pragma once
// Drawing the values of one random texture. Every texture takes exactly 19
// values and 6 clock readings in a fixed order, whatever kind it turns out
// to be, so the values of each texture depend on all the textures before it.

#include "output/output_channel.h"
#include "random/clock.h"
#include "random/random_source.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexil {

// The values of one texture, each stored as a single.
struct TextureDraw {
    float reflectionPick = 0, reflectionAmount = 0;
    float alphaPick = 0, alphaAmount = 0;
    float patternPick = 0;  // 1 to 16: which pattern, or the plain colour
    float ambient = 0, diffuse = 0, phong = 0, phongSize = 0;
    float plainRed = 0, plainBlue = 0, plainGreen = 0;
    float refraction = 0;
    float turbulence = 0;
    float firstRed = 0, secondRed = 0;
    float firstGreen = 0, secondGreen = 0;
    float firstBlue = 0, secondBlue = 0;
};

// What runs on from one texture to the next for the whole step.
struct TextureStep {
    RandomSource random;
    std::int64_t textureNumber = 0;  // the number of the texture last drawn
    std::string reflectionText;      // kept from the texture before when a pick falls in a gap
    std::string alphaText;
    // The amounts those texts show: 0 for the fixed texts and before any. The
    // 3.7 writer writes them in a form of its own.
    float reflectionOfText = 0, alphaOfText = 0;
    // The clock's last reading and its seconds: one reading holds for a tick
    // of the clock, many reseeds, and its seconds cost a division.
    TimeOfDay lastReading{-1, 0, 0, 0};
    float lastReadingSeconds = 0;
};

// The texts of a pick of 1 to 8.
inline constexpr std::string_view fixedReflectionText = "reflection 0.0";
inline constexpr std::string_view fixedAlphaText = "alpha 0.0";

// Added to 1 - ambient to give the diffuse value.
inline constexpr float diffuseOffset = -0.1f;

// Draws the next texture: its values, the new reflection and alpha texts and
// its number. A reflection or alpha pick that falls in a gap writes an empty
// line to `declarations` at once and keeps the earlier text.
TextureDraw drawTexture(TextureStep& step, OutputChannel& declarations, const Clock& clock);

}  // namespace vexil
