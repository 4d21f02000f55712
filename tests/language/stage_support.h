#pragma once
// Runs the current-language stage of one file on version-1 lines, as a
// channel hands them on, and gives back the lines it writes.

#include <filesystem>
#include <string>
#include <vector>

#include "language/grid_outline.h"
#include "support/fake_time.h"
#include "support/run_vexil.h"

namespace vexil {

// The environment of a run whose every clock reading is 08:00:ss.hh of one
// day, `secondsAndHundredths` being "ss.hh" (see the random texture tests).
std::vector<std::string> stoppedClockAt(const std::string& secondsAndHundredths);

// The built program run in `directory` on `answers` with `arguments`, its
// clock stopped at 08:00:`clock` when one is given.
ProgramRun runVexilIn(const std::filesystem::path& directory, const std::string& answers,
                      const std::vector<std::string>& arguments, const char* clock = "02.80");

// The current-language lines of the version-1 `lines` of channel
// `channelNumber` (1 include file, 2 declarations, 3 scene file).
std::vector<std::string> translatedLines(int channelNumber, const std::vector<std::string>& lines,
                                         const GridOutline& outline = {});

}  // namespace vexil
