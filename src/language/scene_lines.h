#pragma once
// The scene file in the current language. It starts with the version
// directive and the gamma that makes the current ray tracer show the
// colours as version 1 shows them; the shapes file is not needed, since the
// other files write their shapes out; the lights stand without the object
// wrapper version 1 wanted, and the included arrangement is one object.
//
//   version 1                                   current language
//   #include "shapes.inc"                       #version 3.7;
//                                               global_settings { assumed_gamma 2.2 }
//   location <0 0 -27 >                         location <0, 0, -27>
//   object { light_source { <..> color red 1 green 1 blue 1 }}
//                                               light_source { <..> color rgb <1, 1, 1> }
//   composite { #include "NAME.inc" ... }       object { #include "NAME.inc" ... }

#include <string>
#include <string_view>

namespace vexil {

struct SceneState {
    bool started = false;  // the version directive is written
};

// Appends the current-language form of one line (given without its line end).
void translateSceneLine(SceneState& state, std::string_view line, std::string& out);

}  // namespace vexil
