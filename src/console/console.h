#pragma once
// The console: the screen the consoleChannel writes to and the keyboard (or
// redirected input) that answers are read from.
//
// When standard output is not a terminal no escape sequence is written at
// all: clearScreen writes nothing, lines end in "\n", and a typed answer is
// shown once it is finished, so that a transcript holds each prompt and its
// answer on one line. While the keys still come from a terminal, the prompt
// and the line being typed are drawn on that terminal instead.
//
// A terminal that cannot move its cursor (TERM dumb, cons25 or emacs) is
// used in the same plain way, and reads in its own line mode: it echoes and
// edits each line, and the program takes the finished line.

#include <string>
#include <string_view>
#include <vector>

#include "console/key_input.h"
#include "output/output_channel.h"

namespace vexil {

struct Console {
    OutputChannel channel;          // the consoleChannel
    KeyInput keys;
    bool inputRedirected = false;   // keys are plain bytes: a file, a pipe, or a terminal in line mode
    bool outputRedirected = false;  // the channel writes plain text: not to a terminal that moves its cursor
    bool terminalLineMode = false;  // the keys come from a terminal that edits each line itself
    bool typedLinesEchoed = false;  //   and echoes it where the channel writes
    bool hasTypingScreen = false;   // the keys' terminal, while the channel writes elsewhere:
    OutputChannel typingScreen;     //   where the prompt and the typed line are drawn
    bool utf8 = false;              // the locale's characters are UTF-8: answers are edited by whole characters
    int reportPauseMilliseconds = 250;  // before the key wait of the fatal report
};

// Redirected input ended while the dialogue waited for a key: the run ends
// normally, without the banner.
struct InputEnded {};

// The console of the process: standard input and standard output. Saves the
// terminal's settings and installs the handlers of the ending signals and of
// the terminal's events.
Console openProcessConsole();

// A console for tests: the keys come from `keyBursts` (see KeyInput), and
// everything shown stays in `channel.bytes`.
Console scriptedConsole(std::vector<std::string> keyBursts, bool inputRedirected, bool outputRedirected);

// Whether `term` (the TERM variable, nullptr when unset) names a terminal
// that cannot take cursor movement.
bool terminalLacksCursorMovement(const char* term);

// Whether keys are read from a terminal, which is put in raw mode for it.
bool readsTerminal(const Console& console);

// Blanks the screen and puts the cursor at column 1 of the first line.
void clearScreen(Console& console);

// The pending key press, waiting at most `waitMilliseconds` for one
// (waitForever: until one comes); empty when none came. A key with a
// character is that byte, one without is a zero byte and its scan code.
// At a terminal in line mode the key is a whole line, and its first byte
// is returned. Throws InputEnded when redirected input has ended, and the
// ending signal's FatalError when one came.
std::string pollKey(Console& console, int waitMilliseconds = 0);

// The alert character, on a terminal only.
void ringBell(Console& console);

// Takes the terminal's width again after a resize.
void followTerminalSize(Console& console);

// Writes out what is left as the program exits, and ends the row when a
// terminal's cursor is not at the start of one, so that the shell's prompt
// does not follow a report on the same row.
void closeConsole(Console& console);

}  // namespace vexil
