#pragma once
// The terminal on standard input: raw mode while a line or a key is read,
// the original settings given back on every way out of the run, and what
// happens to the terminal under the running program: the job is stopped
// (Ctrl+Z in the shell, SIGTSTP, SIGSTOP) and continued (fg, SIGCONT), or
// the window is resized (SIGWINCH).
//
//   SIGTSTP   the terminal gets its saved settings back, then the program
//             stops as it would without a handler
//   SIGCONT   the terminal is put in raw mode again when a read had it so,
//             and the resume is noted
//   SIGWINCH  the resize is noted
//
// The handlers change the terminal's settings themselves (tcsetattr may be
// called in a handler); whatever draws on the screen only reads the notes
// where it waits for a key: a wait without a time limit ends on a note with
// terminalChanged (console/key_input.h), and the editor redraws the prompt
// and the line being typed.

#include <csignal>

namespace vexil {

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

struct TerminalEvents {
    bool resumed = false;  // continued after a stop: the screen may hold the shell's lines
    bool resized = false;  // the window has other dimensions now
};

// Installs the three handlers, without SA_RESTART, so that a wait for a key
// is woken. A SIGTSTP that the caller ignores stays ignored (a shell without
// job control: nobody would continue the job).
void installTerminalEventHandlers();

// Raw mode reads Ctrl+Z as a key: this stops the job as the terminal's own
// stop key does, with SIGTSTP to the program's process group (a pipeline of
// it, `vexil | tee log`, stops whole), and returns once the job is continued,
// the resume noted. Does nothing where SIGTSTP is ignored (a shell without
// job control, which would never continue the job).
void stopJobAsTheStopKeyDoes();

// Whether something was noted and not yet taken.
bool terminalEventsPending();

// The notes since the last call, which are cleared.
TerminalEvents takeTerminalEvents();

// Adds SIGCONT and SIGWINCH to `set`, for a wait that holds them back until
// it sleeps, as it does with the ending signals.
void addTerminalEventSignals(sigset_t& set);

}  // namespace vexil
