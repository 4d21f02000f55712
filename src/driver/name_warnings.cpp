#include "driver/name_warnings.h"

#include "driver/scene_writers.h"
#include "output/text.h"
#include "scene/edge_shapes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace vexil {

namespace {

// The longest name the ray tracer reads; one character more and it cannot
// parse the file.
constexpr std::size_t longestReadableName = 255;

// The words of the ray tracer's language that a name ending in 1 or 2 can be.
constexpr std::array<std::string_view, 4> wordsEndingInOneOrTwo = {"atan2", "spiral1", "spiral2", "tile2"};

// What POV-Ray 3.7's shapes.inc, with consts.inc, transforms.inc, math.inc and
// functions.inc that it includes, declares under a name ending in 1 or 2 and
// cannot take again as an object. (Its other names ending so, such as
// Hex_Blur1, are values, which a declaration may replace.)
struct LibraryName {
    std::string_view name;
    std::string_view what;
};
constexpr std::array<LibraryName, 13> shapesLibraryNames = {{
    {"Round_Cone2", "a macro"},
    {"adj_range2", "a function"},
    {"f_algbr_cyl1", "a function"},
    {"f_algbr_cyl2", "a function"},
    {"f_blob2", "a function"},
    {"f_helix1", "a function"},
    {"f_helix2", "a function"},
    {"f_kummer_surface_v1", "a function"},
    {"f_kummer_surface_v2", "a function"},
    {"f_mesh1", "a function"},
    {"f_spiral1", "a function"},
    {"f_spiral2", "a function"},
    {"f_torus2", "a function"},
}};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool readableAsName(std::string_view name)
{
    if (name.empty() || !isLetter(name.front())) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// The names that the declarations file declares besides the two variants:
// the edge shapes that the run's writers declare, and the fixed textures.
std::vector<std::string_view> declaredNames(const RunRecords& run, SceneLanguage language)
{
    const SceneSettings& settings = run.settings;
    std::vector<std::string_view> names;
    for (const EdgeShape& shape : edgeShapesOf(run, sceneWriters(language).zeroScaleShapes))
        if (shape.declared) names.push_back(shape.name);
    if (tilesChosen(settings))
        names.insert(names.end(), {"Tile_Texture1", "Tile_Texture2", "Grout_Texture"});
    else if (boxArraysChosen(settings) && !randomTexturesOn(settings))
        names.insert(names.end(), {"Box_Texture1", "Box_Texture2"});
    return names;
}

// The longest texture name of the run: the prefix, "Tex" and the largest number.
std::string longestTextureName(const SceneSettings& settings, const OutputFileSet& files)
{
    if (!boxArraysChosen(settings) || !randomTexturesOn(settings)) return {};
    const std::int64_t count = textureCount(settings);
    if (count < 1) return {};
    return files.texturePrefix + "Tex" + std::to_string(count);
}

// What is wrong with one name made from the object name, or nothing.
std::optional<std::string> problemOf(std::string_view made, const std::vector<std::string_view>& declared,
                                     SceneLanguage language)
{
    if (!readableAsName(made)) return "which the ray tracer cannot read as a name";
    if (made.size() > longestReadableName)
        return "longer than the " + std::to_string(longestReadableName) + " characters the ray tracer reads in a name";
    if (std::find(wordsEndingInOneOrTwo.begin(), wordsEndingInOneOrTwo.end(), made) != wordsEndingInOneOrTwo.end())
        return std::string("a word of the ray tracer's language");
    if (std::find(declared.begin(), declared.end(), made) != declared.end())
        return std::string("which the declarations file already declares");
    if (language == SceneLanguage::version1)
        for (const LibraryName& library : shapesLibraryNames)
            if (library.name == made) return "which shapes.inc declares as " + std::string(library.what);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> objectNameWarning(const RunRecords& run, SceneLanguage language)
{
    const std::vector<std::string_view> declared = declaredNames(run, language);
    const std::string textureName = longestTextureName(run.settings, run.files);
    std::vector<std::string_view> made = {run.files.firstObjectName, run.files.secondObjectName};
    if (!textureName.empty()) made.push_back(textureName);
    for (std::string_view name : made) {
        std::optional<std::string> problem = problemOf(name, declared, language);
        if (!problem) continue;
        return "vexil: warning: object name \"" + visibleText(run.settings.objectName) + "\" makes " +
               visibleText(name) + ", " + *problem;
    }
    return std::nullopt;
}

}  // namespace vexil
