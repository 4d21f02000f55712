/*
 * Both functions feed the answers to a scripted console and absorb a FatalError, one by reporting
 * it within the run, the other by giving no names.
 */
#include "reliability/in_memory_run.h"

#include "console/fatal_report.h"
#include "driver/dialogue.h"
#include "driver/run_flow.h"

namespace vexil {

InMemoryRun runInMemory(std::string_view input, const TimeOfDay& clock)
{
    Console console = scriptedConsole({std::string(input)}, ConsoleMode::redirectedInput);
    ChannelTable channels = memoryChannelTable();
    try {
        runGenerator(console, channels, [clock] { return clock; });
    } catch (const FatalError& failure) {
        reportFatalError(console, channels, failure);
    }
    // Reached after success and failure alike, so a failed run also returns its console text and
    // files.
    closeAllChannels(channels);
    return {console.channel.bytes, console.errorLines, channels.memoryFiles};
}

std::optional<OutputFileSet> outputNamesFor(std::string_view input)
{
    Console console = scriptedConsole({std::string(input)}, ConsoleMode::redirectedInput);
    try {
        SceneSettings settings = askSettings(console);
        return buildOutputFileSet(settings);
    } catch (const FatalError&) {
    }
    // A FatalError from either the dialogue or the building of the names ends here.
    return std::nullopt;
}

}  // namespace vexil
