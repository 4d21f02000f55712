#include "console/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "base/ending_signals.h"
#include "console/key_decoder.h"
#include "console/terminal.h"

namespace vexil {

namespace {

// The console channel keeps its 80 columns unless the terminal is narrower,
// where the terminal's own wrapping would break the rows apart.
int screenWidth(int descriptor)
{
    winsize size{};
    if (::ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_col < 80)
        return size.ws_col;
    return 80;
}

}  // namespace

Console openProcessConsole()
{
    Console console;
    console.inputRedirected = !::isatty(0);
    console.outputRedirected = !::isatty(1);
    console.keys.descriptor = 0;
    console.channel = consoleChannelOn(1, console.outputRedirected ? "\n" : "\r\n");
    if (!console.outputRedirected) console.channel.width = screenWidth(1);
    if (!console.inputRedirected) saveTerminalSettings(0);
    installEndingSignalHandlers();
    return console;
}

Console scriptedConsole(std::vector<std::string> keyBursts, bool inputRedirected, bool outputRedirected)
{
    Console console;
    console.inputRedirected = inputRedirected;
    console.outputRedirected = outputRedirected;
    console.keys = scriptedKeys(std::move(keyBursts));
    console.channel = consoleChannelOn(-1, outputRedirected ? "\n" : "\r\n");
    console.reportPauseMilliseconds = 0;
    return console;
}

bool readsTerminal(const Console& console) { return console.keys.descriptor >= 0 && !console.inputRedirected; }

void clearScreen(Console& console)
{
    // ESC [ H: cursor home; ESC [ 2 J: erase the whole screen.
    if (!console.outputRedirected) console.channel.bytes += "\x1b[H\x1b[2J";
    console.channel.column = 1;
    flushChannel(console.channel);
}

std::string pollKey(Console& console, int waitMilliseconds)
{
    flushChannel(console.channel);
    RawModeScope rawMode(readsTerminal(console));
    int key;
    if (console.inputRedirected) {
        // The next byte as it stands: after a CR LF line its LF is the key.
        key = readByte(console.keys, waitMilliseconds);
        if (key >= 0) console.keys.afterCarriageReturn = key == '\r';
    } else {
        key = readTerminalKey(console.keys, waitMilliseconds);
    }
    if (key == interruptedBySignal) raiseEndingSignal();
    if (key == endOfInput) throw InputEnded{};
    if (key == noByte) return {};
    return keyText(key);
}

void ringBell(Console& console)
{
    if (console.outputRedirected) return;
    console.channel.bytes += '\a';
    flushChannel(console.channel);
}

}  // namespace vexil
