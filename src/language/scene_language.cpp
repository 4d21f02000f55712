/*
 * Compares the option's whole text, not its numeric value, so "1" or "3.70" gives nothing.
 */
#include "language/scene_language.h"

namespace vexil {

std::optional<SceneLanguage> sceneLanguageNamed(std::string_view name)
{
    if (name == "1.0") return SceneLanguage::version1;
    if (name == "3.7") return SceneLanguage::version37;
    return std::nullopt;
}

}  // namespace vexil
