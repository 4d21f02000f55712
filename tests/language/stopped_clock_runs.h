#pragma once
// Runs of the built program in a directory of a test's own, its clock stopped.

#include "support/fake_time.h"
#include "support/run_vexil.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

// The environment of a run whose every clock reading is 08:00:ss.hh of one
// day, `secondsAndHundredths` being "ss.hh" (see the random texture tests).
std::vector<std::string> stoppedClockAt(const std::string& secondsAndHundredths);

// The built program run in `directory` on `answers` with `arguments`, its
// clock stopped at 08:00:`clock` when one is given.
ProgramRun runVexilIn(const std::filesystem::path& directory, const std::string& answers,
                      const std::vector<std::string>& arguments, const char* clock = "02.80");

}  // namespace vexil
