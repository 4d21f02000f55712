#pragma once
// The run from the first question to the banner.

#include "console/console.h"
#include "output/channel_table.h"
#include "random/clock.h"

namespace vexil {

// The whole run: the dialogue, the names, the sizes, the generator of the
// chosen mode, the random textures when asked for, the scene file and the banner.
void runGenerator(Console& console, ChannelTable& channels, const Clock& clock);

// Called first, before anything is written: SIGXFSZ is ignored, so that a
// write past the process's file size limit fails instead of ending the
// program unreported. A file then ends the run with "Disk full"; the console
// passes over what it cannot write, as it does for a closed pipe.
void ignoreFileSizeSignal();

// runGenerator on the process's console and files, with every failure
// reported at this one place. Returns the exit status, which is always 0.
int runProgram();

}  // namespace vexil
