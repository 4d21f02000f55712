/*
 * Interprets the stored answers: the mode and texture choices compare an upper-cased copy, so "b"
 * counts as "B" and the stored text keeps its case.
 */
#include "scene/scene_settings.h"

#include "output/text.h"

namespace vexil {

bool tilesChosen(const SceneSettings& settings) { return upperCase(settings.modeChoice) == "B"; }

bool boxArraysChosen(const SceneSettings& settings) { return upperCase(settings.modeChoice) == "A"; }

bool randomTexturesOn(const SceneSettings& settings) { return upperCase(settings.randomTextures) == "Y"; }

std::int64_t textureCount(const SceneSettings& settings)
{
    // Widening the first factor makes the whole product 64-bit: 2000 x 2000 x 2000 is 8000000000,
    // too large for a 32-bit int.
    return std::int64_t(settings.countDown) * settings.countAcross * settings.countDeep;
}

}  // namespace vexil
