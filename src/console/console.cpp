#include "console/console.h"

#include <cstdlib>
#include <fcntl.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "base/ending_signals.h"
#include "console/key_decoder.h"
#include "console/locale_characters.h"
#include "console/terminal.h"
#include "console/terminal_events.h"
#include "console/typing_view.h"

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

// The terminal on standard input, for writing: standard input itself when
// it is open for writing too (as a shell leaves it), else the terminal
// opened again by its name; -1 when neither can be had.
int keysTerminalForWriting()
{
    int flags = ::fcntl(0, F_GETFL);
    if (flags >= 0 && (flags & O_ACCMODE) == O_RDWR) return 0;
    const char* name = ::ttyname(0);
    return name ? ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
}

bool echoesTypedKeys(int descriptor)
{
    termios settings{};
    return ::tcgetattr(descriptor, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

void takeTerminalEventsOutsideTyping(Console& console)
{
    if (takeTerminalEvents().resized) followTerminalSize(console);
}

// A terminal in line mode gives a key press as a line: the rest of it is
// not an answer to the next question.
void skipRestOfLine(Console& console, int byte)
{
    while (byte != '\n') {
        byte = readByte(console.keys, waitForever);
        if (byte == terminalChanged) takeTerminalEventsOutsideTyping(console);
        else if (byte < 0) return;
    }
}

}  // namespace

bool terminalLacksCursorMovement(const char* term)
{
    if (term == nullptr) return false;
    for (const char* name : {"dumb", "cons25", "emacs"})
        if (::strcasecmp(term, name) == 0) return true;
    return false;
}

Console openProcessConsole()
{
    Console console;
    const bool keysFromTerminal = ::isatty(0);
    const bool screenIsTerminal = ::isatty(1);
    const bool plainTerminal = terminalLacksCursorMovement(std::getenv("TERM"));
    console.inputRedirected = !keysFromTerminal || plainTerminal;
    console.outputRedirected = !screenIsTerminal || plainTerminal;
    console.utf8 = localeUsesUtf8();
    console.keys.descriptor = 0;
    console.channel = consoleChannelOn(1, console.outputRedirected ? "\n" : "\r\n");
    if (!console.outputRedirected) console.channel.width = screenWidth(1);
    if (keysFromTerminal && plainTerminal) {
        console.terminalLineMode = true;
        console.typedLinesEchoed = screenIsTerminal && echoesTypedKeys(0);
    }
    if (!console.inputRedirected) {
        saveTerminalSettings(0, console.outputRedirected);
        if (console.outputRedirected) {
            int descriptor = keysTerminalForWriting();
            if (descriptor >= 0) {
                console.hasTypingScreen = true;
                console.typingScreen = consoleChannelOn(descriptor, "\r\n");
                console.typingScreen.width = screenWidth(descriptor);
            }
        }
    }
    installEndingSignalHandlers();
    if (keysFromTerminal || screenIsTerminal) installTerminalEventHandlers();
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
        if (key >= 0 && console.terminalLineMode) skipRestOfLine(console, key);
    } else {
        key = readTerminalKey(console.keys, waitMilliseconds);
    }
    if (key == interruptedBySignal) raiseEndingSignal();
    if (key == endOfInput) throw InputEnded{};
    if (key == terminalChanged) takeTerminalEventsOutsideTyping(console);
    if (key < 0) return {};
    return keyText(key);
}

void ringBell(Console& console)
{
    OutputChannel* screen = !console.outputRedirected                         ? &console.channel
                            : console.hasTypingScreen && !console.inputRedirected ? &console.typingScreen
                                                                                  : nullptr;
    if (screen == nullptr) return;
    screen->bytes += '\a';
    flushChannel(*screen);
}

void followTerminalSize(Console& console)
{
    if (!console.outputRedirected && console.channel.descriptor >= 0)
        console.channel.width = screenWidth(console.channel.descriptor);
    if (console.hasTypingScreen && console.typingScreen.descriptor >= 0)
        console.typingScreen.width = screenWidth(console.typingScreen.descriptor);
}

void closeConsole(Console& console)
{
    OutputChannel& channel = console.channel;
    if (console.inputRedirected) returnUnreadInput(console.keys);
    flushChannel(channel);
    leaveTypingScreen(console);
    const bool atTerminal = !console.outputRedirected || ::isatty(channel.descriptor);
    if (atTerminal && channel.column != 1) endLine(channel);
    flushChannel(channel);
}

}  // namespace vexil
