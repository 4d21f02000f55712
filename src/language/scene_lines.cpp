#include "language/scene_lines.h"

#include "language/number_texts.h"
#include "language/texture_lines.h"

namespace vexil {

void translateSceneLine(SceneState& state, std::string_view line, std::string& out)
{
    if (!state.started) {
        // First of all, or the ray tracer assumes an older language and warns.
        appendLine(out, "#version 3.7;");
        appendLine(out, "global_settings { assumed_gamma 2.2 }");
        state.started = true;
    }
    if (line == "#include \"shapes.inc\"") return;
    // The file names are the user's own text, written as they are.
    if (line.starts_with("#include ") || line.starts_with("   #include ")) {
        appendLine(out, line);
        return;
    }
    if (line == "composite {") {
        appendLine(out, "object {");
        return;
    }
    // "object { light_source { ... }}": the light alone, without the wrapper.
    constexpr std::string_view wrapper = "object { ";
    if (line.starts_with("object { light_source {") && line.ends_with("}}")) {
        appendWithColours(out, line.substr(wrapper.size(), line.size() - wrapper.size() - 1));
        return;
    }
    appendWithColours(out, line);
}

}  // namespace vexil
