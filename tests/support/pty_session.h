#pragma once
// Runs the built program on a pseudo-terminal, as a user at a terminal
// would, and shows what it writes on a TerminalScreen.

#include "support/terminal_screen.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <termios.h>

namespace vexil {

struct PtySession {
    PtySession() = default;
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Set before startInPty:
    bool asShellJob = false;             // run as a job of a shell: in a process group of its own, in the
                                         // foreground, under a parent in the same session (which waits for
                                         // it), so that SIGTSTP stops it; `child` is then that parent
    int standardOutput = -1;             // a descriptor for the program's standard output instead of the terminal
    std::vector<std::string> arguments;  // given to the program after its name

    int master = -1;
    int slave = -1;  // kept open here, so the terminal's settings can be read after the run
    pid_t child = -1;
    termios settingsAtStart{};  // read before the program starts, which may set raw mode at once
    int exitStatus = -1;        // once the program has ended; -1 when it did not exit normally
    int endingSignal = 0;       // the signal that ended it, when one did
    bool ended = false;
    TerminalScreen screen{25, 80};
    std::string transcript;  // every byte the program wrote, in order
};

inline constexpr std::chrono::seconds screenTimeout{20};

// Starts the program in `directory` on a new 80 by 25 pseudo-terminal.
// `environment` entries ("NAME=value") are added to the inherited environment.
void startInPty(PtySession& session, const std::filesystem::path& directory,
                const std::vector<std::string>& environment = {});

// The terminal's foreground process group: the program's group.
pid_t foregroundGroup(const PtySession& session);

// Gives the terminal and the screen new dimensions; the kernel sends
// SIGWINCH to the foreground group.
void resizeTerminal(PtySession& session, int rows, int columns);

// Sends bytes as typed keys.
void typeKeys(PtySession& session, std::string_view keys);

// Feeds the program's output to the screen until `shows` holds (true) or the
// timeout passes (false).
bool waitForScreen(PtySession& session, const std::function<bool(const TerminalScreen&)>& shows,
                   std::chrono::milliseconds timeout = screenTimeout);

// Waits for the program to end, feeding its output to the screen. When `key`
// is not empty it is typed again and again meanwhile, for a program that
// discards keys before it waits for one.
bool waitForEnd(PtySession& session, std::string_view key = {}, std::chrono::milliseconds timeout = screenTimeout);

// The settings of the terminal, as `stty -g` would print them.
termios terminalSettings(const PtySession& session);
std::string settingsText(const termios& settings);

}  // namespace vexil
