#pragma once
// The scene rendered by the ray tracer, povray, found on PATH (--render).
// It runs without a shell, in the program's working directory (where the
// scene's includes are named from), with its own output read through a pipe:
// at a terminal a progress line shows the share of pixels rendered, taken
// from that output, and the picture's name when it is done; on a failure its
// error lines go to standard error.

#include "driver/run_options.h"

#include <string>
#include <vector>

namespace vexil {

// The picture beside the scene file: STEM.png for STEM.pov.
std::string pictureFileFor(const std::string& sceneFile);

// The command, its name first, that renders `sceneFile` into its picture:
// no display window, PNG output; version-1 files with the version-1 language
// setting and its warnings hidden, 3.7 files as they are; the size when one
// is given. The file names are quoted for povray where it would split them.
std::vector<std::string> renderCommand(const std::string& sceneFile, SceneLanguage language, PictureSize size);

// The command as one line that a POSIX shell reads back into the same
// arguments: plain words as they are, others between single quotes, and
// those with control bytes in bash's $'...' form, so that the line shows
// on a terminal as it is and pastes safely.
std::string shellCommandLine(const std::vector<std::string>& command);

// Runs `command` and waits for it. Returns the exit status to end with: 0
// when it rendered, 1 when povray is not installed (one line naming the
// package), cannot be started, or failed (its error lines and its status
// on standard error). An ending signal noted meanwhile is passed on to it,
// and the wait goes on until it has ended (killed after a few seconds if it
// does not); the caller then ends by that signal. `showProgress`: the
// progress line and the picture's name on standard error, a terminal.
int renderScene(const std::vector<std::string>& command, const std::string& picture, bool showProgress);

}  // namespace vexil
