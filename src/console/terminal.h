#pragma once

namespace vexil {
// The terminal on standard input: raw mode while a line or a key is read,
// and the original settings given back on every way out of the run, and
// while the job is stopped (console/terminal_events.h).

// Saves the settings of the terminal on `descriptor` (once; later calls do
// nothing) and registers the exit hook that gives them back. With
// `keepOutputProcessing` raw mode leaves output processing on: the console
// writes elsewhere, and another program (a `tee` of the console) may write
// lines to this terminal while a key is read.
void saveTerminalSettings(int descriptor, bool keepOutputProcessing = false);

// Raw mode for as long as the scope lives, when `wanted` and a terminal's
// settings were saved: no echo, no line buffering, no signal keys (Ctrl+C is
// read as a key), no CR to LF translation, no output processing (unless
// kept, see above).
struct RawModeScope {
    explicit RawModeScope(bool wanted);
    ~RawModeScope();
    RawModeScope(const RawModeScope&) = delete;
    RawModeScope& operator=(const RawModeScope&) = delete;
    bool entered = false;
};

// For the stop and continue handlers, safe in a signal handler: the saved
// settings while raw mode is on, and raw mode again. Both do nothing
// outside a RawModeScope.
void giveTerminalBack();
void takeTerminalAgain();

}  // namespace vexil
