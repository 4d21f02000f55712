#pragma once
// Runs the current-language stage of one file on version-1 lines, as a
// channel hands them on, and gives back the lines it writes.

#include <string>
#include <vector>

#include "language/grid_outline.h"

namespace vexil {

// The library that stops the clock of the runs with random textures.
inline constexpr const char* fakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// The environment of a run whose every clock reading is 08:00:ss.hh of one
// day, `secondsAndHundredths` being "ss.hh" (see the random texture tests).
std::vector<std::string> stoppedClockAt(const std::string& secondsAndHundredths);

// The current-language lines of the version-1 `lines` of channel
// `channelNumber` (1 include file, 2 declarations, 3 scene file).
std::vector<std::string> translatedLines(int channelNumber, const std::vector<std::string>& lines,
                                         const GridOutline& outline = {});

}  // namespace vexil
