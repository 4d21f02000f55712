#pragma once
// The scene languages the three files can be written in: POV-Ray's version-1
// language, the default, and POV-Ray 3.7's current language. Each language
// has writers of its own, and the run flow picks one set of them for the
// whole run (driver/scene_writers.h).

#include <optional>
#include <string_view>

namespace vexil {

enum class SceneLanguage { version1, version37 };

// The language that the option value names: "1.0" or "3.7"; nothing for any
// other text.
std::optional<SceneLanguage> sceneLanguageNamed(std::string_view name);

}  // namespace vexil
