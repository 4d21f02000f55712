#pragma once

namespace vexil {
// The terminal on standard input: raw mode while a line or a key is read,
// and the original settings given back on every way out of the run.

// Saves the settings of the terminal on `descriptor` (once; later calls do
// nothing) and registers the exit hook that gives them back.
void saveTerminalSettings(int descriptor);

// Raw mode for as long as the scope lives, when `wanted` and a terminal's
// settings were saved: no echo, no line buffering, no signal keys (Ctrl+C is
// read as a key), no CR to LF translation, no output processing.
struct RawModeScope {
    explicit RawModeScope(bool wanted);
    ~RawModeScope();
    RawModeScope(const RawModeScope&) = delete;
    RawModeScope& operator=(const RawModeScope&) = delete;
    bool entered = false;
};

}  // namespace vexil
