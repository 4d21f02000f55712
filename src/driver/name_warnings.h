#pragma once
// The object name becomes part of the names the files declare and use: the
// two variants NAME1 and NAME2 and, with random textures, NAMETex1,
// NAMETex2, ... It is written as typed, so a name can make files that the
// ray tracer cannot read, or that draw the wrong picture. The files stay as
// they are; the user is told after the run, in one line on standard error.
//
// A name made from it cannot work when it is
//   - no name the ray tracer reads: not a letter or "_" first, then only
//     letters, digits and "_" (a blank, "-", a byte above 127), or longer
//     than the 255 characters the ray tracer reads in one name;
//   - a word of the ray tracer's language: atan2, spiral1, spiral2, tile2
//     (the only ones that end in 1 or 2; none holds "Tex");
//   - a name that the declarations file declares itself, besides the
//     variants: the edge shapes (tiles S1 R1 U1; rounded boxes, frames and
//     unrecognised kinds S1 X1 Y1 Z1, in 3.7 only those of a size other
//     than 0) and the fixed textures (Tile_Texture1 and 2, Grout_Texture;
//     Box_Texture1 and 2 without random textures); the variant then replaces
//     that shape or texture for everything after it;
//   - in version 1, a function or macro of the ray tracer's shapes.inc
//     (with the files that it includes), which the scene file includes
//     first, and which cannot be declared again as an object.

#include "language/scene_language.h"
#include "scene/run_records.h"

#include <optional>
#include <string>

namespace vexil {

// The warning for the first name made from the object name that cannot
// work, as the line to show ("vexil: warning: object name ..."), or nothing
// when every name can.
std::optional<std::string> objectNameWarning(const RunRecords& run, SceneLanguage language);

}  // namespace vexil
