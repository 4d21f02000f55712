#pragma once
// The run from the first question to the banner.

#include "console/console.h"
#include "driver/run_options.h"
#include "output/channel_table.h"
#include "random/clock.h"
#include "scene/output_file_set.h"

#include <string>
#include <vector>

namespace vexil {

// What a run that ended normally leaves to the lines after it.
struct FinishedRun {
    std::vector<std::string> warnings;  // for standard error (driver/name_warnings.h, driver/scene_warnings.h)
    OutputFileSet files;
};

// The whole run: the dialogue, the names, the sizes, the generator of the
// chosen mode, the random textures when asked for, the scene file and the
// banner. The files are written in the language of `options`; the answers
// are saved once the last is taken, when the options ask for it. The files
// that the options add (the answers, the picture) are refused like the
// run's own when a name makes two of them one ("File already open").
FinishedRun runGenerator(Console& console, ChannelTable& channels, const Clock& clock, const RunOptions& options = {});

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
// report also puts its line on standard error (errorStreamLine). After a
// normal end, the summary of -v and the render of --render follow, once the
// console is closed. The clock is the platform's, or the one time of day of
// --clock. Returns the exit status; a run ended by an ending signal does not
// return, but ends by that signal once its files are closed, the terminal is
// given back and a render under way has ended, so that its caller sees how
// it ended.
int runProgram(const RunOptions& options = {});

}  // namespace vexil
