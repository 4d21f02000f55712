#pragma once
// The run from the first question to the banner.

#include "console/console.h"
#include "language/scene_language.h"
#include "output/channel_table.h"
#include "random/clock.h"

#include <string>
#include <vector>

namespace vexil {

// The whole run: the dialogue, the names, the sizes, the generator of the
// chosen mode, the random textures when asked for, the scene file and the
// banner. The files are written in `language`. Returns the warnings to show
// on standard error after the run (driver/name_warnings.h,
// driver/scene_warnings.h).
std::vector<std::string> runGenerator(Console& console, ChannelTable& channels, const Clock& clock,
                                      SceneLanguage language = SceneLanguage::version1);

// Called first, before anything is written: SIGXFSZ is ignored, so that a
// write past the process's file size limit fails instead of ending the
// program unreported. A file then ends the run with "Disk full"; the console
// passes over what it cannot write, as it does for a closed pipe.
void ignoreFileSizeSignal();

// The exit statuses of a run.
inline constexpr int normalEndStatus = 0;  // the files written
inline constexpr int failureStatus = 1;    // a fatal report
inline constexpr int breakStatus = 130;    // "*Break*": the interrupt key, as a shell shows SIGINT

// runGenerator on the process's console and files, with every failure
// reported at this one place. When standard output is not a terminal, a
// report also puts its line on standard error (errorStreamLine). Returns the
// exit status; a run ended by an ending signal does not return, but ends by
// that signal once its files are closed and the terminal is given back, so
// that its caller sees how it ended.
int runProgram(SceneLanguage language = SceneLanguage::version1);

}  // namespace vexil
