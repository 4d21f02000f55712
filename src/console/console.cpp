#include "console/console.h"

#include <unistd.h>

#include "console/fatal_error.h"

Console openProcessConsole()
{
    Console console;
    console.inputRedirected = !::isatty(0);
    console.outputRedirected = !::isatty(1);
    console.channel = consoleChannelOn(1, console.outputRedirected ? "\n" : "\r\n");
    return console;
}

void clearScreen(Console& console) { console.channel.column = 1; }

std::string pollKey(Console&) { raiseFatal("Key input is not built yet"); }
