#pragma once
// Every answer of the dialogue. Filled once by askSettings; a field that the
// chosen mode does not ask stays zero or empty for the whole run.

#include <cstdint>
#include <string>

namespace vexil {

struct SceneSettings {
    std::string modeChoice;  // "A" box arrays, "B" tiles (compared upper-cased)
    float tileWidth = 0;
    float tileHeight = 0;
    float edgeRadius = 0;
    std::int16_t countAcross = 0;
    std::int16_t countDown = 0;
    float gap = 0;
    std::string objectName;
    std::string fileName;
    std::string boxKind;  // R, F, B or Q (compared upper-cased)
    float boxWidth = 0;
    float boxHeight = 0;
    float boxDepth = 0;
    std::int16_t countDeep = 0;
    std::string randomTextures;  // "Y" (upper-cased) asks for a texture per box
};

// The answers as the run reads them: each compared upper-cased, as a whole text.
// A first answer other than A or B chooses neither mode.
bool tilesChosen(const SceneSettings& settings);      // the first answer is "B"
bool boxArraysChosen(const SceneSettings& settings);  // the first answer is "A"
// On only for "Y"; "yes", "N" and an empty answer (tiles mode) leave it off.
bool randomTexturesOn(const SceneSettings& settings);

// One texture per box: countDown x countAcross x countDeep, wide enough that
// the textures are numbered like the boxes of the grid for any counts. Zero or
// negative when a count is.
std::int64_t textureCount(const SceneSettings& settings);

}  // namespace vexil
