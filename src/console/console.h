#pragma once
// The console: the screen the consoleChannel writes to and the keyboard (or
// redirected input) that answers are read from.

#include <string>

#include "output/output_channel.h"

struct Console {
    OutputChannel channel;          // the consoleChannel
    bool inputRedirected = false;   // standard input is not a terminal
    bool outputRedirected = false;  // standard output is not a terminal
};

// The console of the process: standard input and standard output.
Console openProcessConsole();

// Blanks the screen and puts the cursor at column 1 of the first line.
void clearScreen(Console& console);

// The pending key press without waiting: empty when none is pending.
std::string pollKey(Console& console);
