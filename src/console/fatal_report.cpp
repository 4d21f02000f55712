#include "console/fatal_report.h"

#include "base/ending_signals.h"
#include "console/key_decoder.h"
#include "console/key_input.h"
#include "console/terminal.h"
#include "output/text.h"

#include <cstring>

namespace vexil {

std::string fatalReportLine(const FatalError& failure)
{
    return failure.message + " in " + "module " + std::string(reportModuleName) + " at address " + failure.location;
}

std::string errorStreamLine(const FatalError& failure)
{
    std::string line = "vexil: ";
    if (!failure.fileName.empty()) line += visibleText(failure.fileName) + ": ";
    return line + failure.message + "\n";
}

std::string lostTranscriptLine(const Console& console)
{
    if (console.channel.refusedError == 0) return {};
    return "vexil: standard output: " + std::string(std::strerror(console.channel.refusedError)) + "\n";
}

namespace {

// The pause lets the keys of the moment of failure arrive, so that they are
// discarded and only a key pressed after reading the report ends the run.
void waitForReturnKey(Console& console)
{
    // Raw mode before the prompt shows, so that no key pressed after it is echoed.
    RawModeScope rawMode(readsTerminal(console));
    OutputChannel& screen = console.channel;
    endLine(screen);
    writeString(screen, "Hit any key to return to system");
    flushChannel(screen);
    pauseMilliseconds(console.reportPauseMilliseconds);
    discardPendingKeys(console.keys);
    // A resize, or a stop and continue (which gave the terminal back and
    // took it again), is no key press.
    while (readTerminalKey(console.keys) == terminalChanged) takeTerminalEvents();
    endLine(screen);
}

}  // namespace

void reportFatalError(Console& console, ChannelTable& channels, const FatalError& failure)
{
    OutputChannel& screen = console.channel;
    if (failure.message == breakMessage) {
        writeString(screen, breakMessage);
        flushChannel(screen);
    } else {
        endLine(screen);
        writeString(screen, fatalReportLine(failure));
        endLine(screen);
    }
    // Already ending on a failure: a channel that cannot be written out now
    // is closed all the same, and nothing more is reported.
    closeAllChannels(channels);
    // A run ended by a signal was told to go: it waits for no key.
    if (console.mode == ConsoleMode::editingTerminal && !endingSignalNoted()) waitForReturnKey(console);
}

}  // namespace vexil
