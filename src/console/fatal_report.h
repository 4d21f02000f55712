#pragma once
// The report that ends the run on a failure.

#include "base/fatal_error.h"
#include "console/console.h"
#include "output/channel_table.h"

#include <string>

namespace vexil {

// The program's module name as the report shows it, eight characters.
inline constexpr std::string_view reportModuleName = "VEXIL   ";

// The report line of a failure other than the break:
// "<message> in module VEXIL    at address <location>".
std::string fatalReportLine(const FatalError& failure);

// The report's line for a caller's log, when standard output is not the
// screen: "vexil: NAME: MESSAGE" with the file concerned, else
// "vexil: MESSAGE", and a line end.
std::string errorStreamLine(const FatalError& failure);

// The line for a caller's log when the console's transcript was lost (a
// full disk, a closed standard output, a pipe whose reader has gone):
// "vexil: standard output: " and the system's text of the error, and a line
// end; empty when every byte was written.
std::string lostTranscriptLine(const Console& console);

// Writes the report of `failure` (the break report "*Break*" right at the
// cursor, any other on a line of its own), closes every open channel, and
// when a user is at the keyboard waits for a key, unless an ending signal
// came. The caller then exits (run_flow.h tells with which status).
void reportFatalError(Console& console, ChannelTable& channels, const FatalError& failure);

}  // namespace vexil
