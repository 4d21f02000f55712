#pragma once
// The console: the screen the consoleChannel writes to and the keyboard (or
// redirected input) that answers are read from.
//
// When standard output is not a terminal no escape sequence is written at
// all: clearScreen writes nothing, lines end in "\n", and a typed answer is
// shown once it is finished, so that a transcript holds each prompt and its
// answer on one line.

#include <string>
#include <vector>

#include "console/key_input.h"
#include "output/output_channel.h"

namespace vexil {

struct Console {
    OutputChannel channel;          // the consoleChannel
    KeyInput keys;
    bool inputRedirected = false;   // keys are bytes of a file or pipe, not a terminal's
    bool outputRedirected = false;  // the channel does not write to a terminal
    int reportPauseMilliseconds = 250;  // before the key wait of the fatal report
};

// Redirected input ended while the dialogue waited for a key: the run ends
// normally, without the banner.
struct InputEnded {};

// The console of the process: standard input and standard output. Saves the
// terminal's settings and installs the ending signals' handlers.
Console openProcessConsole();

// A console for tests: the keys come from `keyBursts` (see KeyInput), and
// everything shown stays in `channel.bytes`.
Console scriptedConsole(std::vector<std::string> keyBursts, bool inputRedirected, bool outputRedirected);

// Whether keys are read from a terminal, which is put in raw mode for it.
bool readsTerminal(const Console& console);

// Blanks the screen and puts the cursor at column 1 of the first line.
void clearScreen(Console& console);

// The pending key press, waiting at most `waitMilliseconds` for one
// (waitForever: until one comes); empty when none came. A key with a
// character is that byte, one without is a zero byte and its scan code.
// Throws InputEnded when redirected input has ended, and the ending
// signal's FatalError when one came.
std::string pollKey(Console& console, int waitMilliseconds = 0);

// The alert character, on a terminal only.
void ringBell(Console& console);

}  // namespace vexil
