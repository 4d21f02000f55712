#pragma once
// The scene languages the three files can be written in: POV-Ray's version-1
// language, which the generators write, and POV-Ray 3.7's current language,
// into which a stage between the generators and the files turns that text.

#include <optional>
#include <string_view>

namespace vexil {

enum class SceneLanguage { version1, version37 };

// The language that the option value names: "1.0" or "3.7"; nothing for any
// other text.
std::optional<SceneLanguage> sceneLanguageNamed(std::string_view name);

}  // namespace vexil
