#pragma once
// The console: the screen the consoleChannel writes to and the keyboard (or
// redirected input) that answers are read from, in one of the modes below,
// decided once as the console is opened.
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

#include "console/key_input.h"
#include "output/output_channel.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexil {

enum class ConsoleMode {
    editingTerminal,            // keys and screen on one terminal that moves its cursor: the line is edited in place
    plainOutputTypingScreen,    // standard output a pipe or a file, the keys from a terminal in raw mode, which shows
                                //   the prompt and the line as it is typed (the typing screen)
    plainOutputNoTypingScreen,  //   the same, but the keys' terminal cannot be opened for writing: the line is
                                //   shown once finished, in the transcript alone
    echoingLineModeTerminal,    // a terminal without cursor movement, in its own line mode, echoing each line where
                                //   the channel writes: the program shows nothing of the typed line
    unechoedLineModeTerminal,   //   the same, but its echo is not in the channel's text (standard output elsewhere,
                                //   or echo off): the finished line is written once
    redirectedInputOnTerminal,  // keys from a file or a pipe, the screen a terminal that moves its cursor: the
                                //   line is drawn there as its bytes are applied
    redirectedInput,            // keys from a file or a pipe, and plain output
};

// What the process finds at its start, which decides the console's mode.
struct TerminalFacts {
    bool keysFromTerminal = false;     // standard input is a terminal
    bool screenIsTerminal = false;     // standard output is a terminal
    bool lacksCursorMovement = false;  // TERM names a terminal that cannot move its cursor
    bool typedKeysEchoed = false;      // the terminal of standard input echoes what is typed
};

// The mode for `facts`, assuming that the keys' terminal can be opened for
// writing where it is to be the typing screen.
ConsoleMode consoleModeFor(const TerminalFacts& facts);

struct Console {
    OutputChannel channel;  // the consoleChannel
    KeyInput keys;
    ConsoleMode mode = ConsoleMode::editingTerminal;
    OutputChannel typingScreen;         // plainOutputTypingScreen: the keys' terminal
    bool utf8 = false;                  // the locale's characters are UTF-8: answers are edited by whole characters
    int reportPauseMilliseconds = 250;  // before the key wait of the fatal report
    // Answers from a file or a pipe: the last answer as typed and the line of
    // the input it began on, for the line that names it when it is refused.
    std::string lastTyped;
    long lastTypedLine = 0;
    int errorDescriptor = -1;  // standard error; -1: its lines are kept in `errorLines`
    std::string errorLines;
};

// The console of the process: standard input and standard output. Saves the
// terminal's settings and installs the handlers of the ending signals and of
// the terminal's events.
Console openProcessConsole();

// A console for tests: the keys come from `keyBursts` (see KeyInput), and
// everything shown stays in `channel.bytes` (and, in plainOutputTypingScreen,
// `typingScreen.bytes`).
Console scriptedConsole(std::vector<std::string> keyBursts, ConsoleMode mode);

// Whether `term` (the TERM variable, nullptr when unset) names a terminal
// that cannot take cursor movement.
bool terminalLacksCursorMovement(const char* term);

// Whether the console channel writes to a terminal that moves its cursor:
// escape sequences, CR LF line ends, the line drawn as it is typed.
bool channelDrawsOnTerminal(const Console& console);

// Whether keys are read as plain bytes, each the key of that byte:
// redirected input, or a terminal in its own line mode.
bool readsKeyBytes(const Console& console);

// Whether the answers come from a file or a pipe, not from a terminal.
bool answersFromFileOrPipe(const Console& console);

// Whether keys are read from a terminal, which is put in raw mode for it.
bool readsTerminal(const Console& console);

// Writes `line` and a line end on standard error, after what the console
// has shown so far, so that a log of both keeps their order.
void writeErrorLine(Console& console, std::string_view line);

// Blanks the screen and puts the cursor at column 1 of the first line.
void clearScreen(Console& console);

// The pending key press, waiting at most `waitMilliseconds` for one
// (waitForever: until one comes); empty when none came. A key with a
// character is that byte, one without is a zero byte and its scan code.
// At a terminal in line mode the key is a whole line, and its first byte
// is returned. Ends the run with "Input past end of file" when the input
// has ended, as a question does, and with the ending signal's report when
// one came.
std::string pollKey(Console& console, int waitMilliseconds = 0);

// The alert character, on a terminal only.
void ringBell(Console& console);

// Takes the terminal's width again after a resize.
void followTerminalSize(Console& console);

// The console channel's reader may show its bytes on the terminal of the
// keys (`vexil | tee log`): before the typing screen is written to, it gets
// a moment to write the line and prompt just sent, so that what the typing
// screen draws lands after its copy rather than before it. Keys typed
// meanwhile wait in the terminal's queue.
inline constexpr int otherWriterMilliseconds = 40;
void letOtherWriterCatchUp();

// Writes out what is left as the program exits, and ends the row when a
// terminal's cursor is not at the start of one, so that the shell's prompt
// does not follow a report on the same row.
void closeConsole(Console& console);

}  // namespace vexil
