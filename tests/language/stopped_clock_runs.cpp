/*
 * Runs the built program in a given directory, with a stopped clock in UTC unless the caller
 * passes a null clock.
 */
#include "language/stopped_clock_runs.h"

#include "support/test_files.h"

namespace vexil {

std::vector<std::string> stoppedClockAt(const std::string& secondsAndHundredths)
{
    // The added 5 sets the clock half a hundredth on: "02.80" becomes 08:00:02.805.
    std::vector<std::string> environment = fakeTimeEnvironment("2026-12-20 08:00:" + secondsAndHundredths + "5");
    environment.push_back("TZ=UTC");
    return environment;
}

ProgramRun runVexilIn(const std::filesystem::path& directory, const std::string& answers,
                      const std::vector<std::string>& arguments, const char* clock)
{
    RunSetup setup;
    setup.directory = directory;
    setup.input = answers;
    setup.arguments = arguments;
    if (clock) setup.environment = stoppedClockAt(clock);
    return runProgram(setup);
}

}  // namespace vexil
