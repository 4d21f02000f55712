#pragma once
// SIGTERM, SIGHUP and SIGINT end the run through the fatal report, like any
// other failure, so that every open file is written out and closed and the
// terminal gets its settings back on the way out.
//
// The handler only notes the signal. The run looks at the note where it can
// stop cleanly: at the end of every line written to a file (so each file
// ends on a complete line), and in every wait for a key, for a file to open
// or for a write to be taken, which the signal interrupts. From the note on,
// a wake-up signal comes every few milliseconds until the run exits, so that
// a wait begun after the note (the rest of a write cut short, an open just
// after the look) is interrupted too: no wait outlasts a noted signal by
// more than a moment. The report then reads
//
//   SIGTERM  "Terminated in module VEXIL    at address XXXX:XXXX"
//   SIGHUP   "Hangup in module VEXIL    at address XXXX:XXXX"
//   SIGINT   "*Break*", the report of the interrupt key
//
// and the report's key wait is left out: a run told to end does not wait for
// a key. SIGPIPE is ignored, so a console whose reader has gone does not stop
// the files from being written.

#include <csignal>
#include <source_location>

namespace vexil {

// Installs the handlers of the three ending signals (without SA_RESTART, so
// that a blocked wait is interrupted), but for those the caller had set to be
// ignored, and the wake-up's; ignores SIGPIPE.
void installEndingSignalHandlers();

// The first ending signal that came; 0 while none has. Later ones change
// nothing: the run is already on its way out. Only the handler sets it.
inline volatile std::sig_atomic_t notedEndingSignal = 0;

// Whether an ending signal has come; it stays noted for the rest of the run.
// Inline, since every line written to a file asks.
inline bool endingSignalNoted() { return notedEndingSignal != 0; }

// The three ending signals, for a wait that holds them back until it sleeps.
const sigset_t& endingSignalSet();

// Raises the FatalError of the noted signal (see the table above).
[[noreturn]] void raiseEndingSignal(std::source_location where = std::source_location::current());

// Raises it when a signal is noted; otherwise does nothing.
void endIfSignalled(std::source_location where = std::source_location::current());

}  // namespace vexil
