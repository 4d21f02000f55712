#include "console/console.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "console/key_decoder.h"
#include "console/terminal.h"
#include "console/utf8_text.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace vexil {

namespace {

// The console channel keeps its 80 columns unless the terminal is narrower,
// where the terminal's own wrapping would break the rows apart.
int screenWidth(int descriptor)
{
    // A failed query or a reported width of 0 falls back to 80; 60 columns give 60, while 132
    // still give 80.
    winsize size{};
    if (::ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_col < 80) return size.ws_col;
    return 80;
}

// The terminal on standard input, for writing: standard input itself when
// it is open for writing too (as a shell leaves it), else the terminal
// opened again by its name; -1 when neither can be had.
int keysTerminalForWriting()
{
    int flags = ::fcntl(0, F_GETFL);
    // The access mode is a value within the flags, so it is masked out before it is compared.
    if (flags >= 0 && (flags & O_ACCMODE) == O_RDWR) return 0;
    const char* name = ::ttyname(0);
    return name ? ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
}

// Settings that cannot be read count as not echoing.
bool echoesTypedKeys(int descriptor)
{
    termios settings{};
    return ::tcgetattr(descriptor, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

void takeTerminalEventsOutsideTyping(Console& console)
{
    if (takeTerminalEvents().resized) followTerminalSize(console);
}

// A terminal in line mode: the next byte as it stands.
int readKeyByte(Console& console, int waitMilliseconds)
{
    // A wait that ends without a byte leaves the carriage return note as it was, so an LF arriving
    // later is still matched with its CR.
    int key = readByte(console.keys, waitMilliseconds);
    if (key >= 0) console.keys.afterCarriageReturn = key == '\r';
    return key;
}

// A terminal in line mode gives a key press as a line: the rest of it is
// not an answer to the next question.
void skipRestOfLine(Console& console, int byte)
{
    // For "y" and Enter the key is "y" and the LF is swallowed here; if the key is the LF itself,
    // nothing is skipped. When input ends or is interrupted the loop just stops, and the key
    // already read still counts.
    while (byte != '\n') {
        byte = readByte(console.keys, waitForever);
        if (byte == terminalChanged)
            takeTerminalEventsOutsideTyping(console);
        else if (byte < 0)
            return;
    }
}

// As the program exits: the keys' terminal, left after the last prompt, gets
// its row ended or emptied, so that the shell's prompt starts a row.
void leaveTypingScreen(Console& console)
{
    OutputChannel& screen = console.typingScreen;
    if (console.mode != ConsoleMode::plainOutputTypingScreen || screen.column == 1) return;
    letOtherWriterCatchUp();
    // A transcript that ends inside a row (after the break report) shows on
    // the terminal, if at all, on the prompt's row: the row is ended. One
    // that ends with a line end leaves the prompt's row alone; taking the
    // prompt away leaves an empty row where the shell's prompt can stand.
    screen.bytes += console.channel.column != 1 ? "\r\n" : "\r\x1b[K";
    screen.column = 1;
    flushChannel(screen);
}

}  // namespace

void letOtherWriterCatchUp() { pauseMilliseconds(otherWriterMilliseconds); }

bool terminalLacksCursorMovement(const char* term)
{
    // An unset TERM is not taken as a lack of cursor movement; names match in either case, so
    // "DUMB" counts too.
    if (term == nullptr) return false;
    for (const char* name : {"dumb", "cons25", "emacs"})
        if (::strcasecmp(term, name) == 0) return true;
    return false;
}

// The source of the keys is tested first, then cursor movement, then the screen. Typed keys with
// output sent to a file and an ordinary TERM thus give plainOutputTypingScreen.
ConsoleMode consoleModeFor(const TerminalFacts& facts)
{
    if (!facts.keysFromTerminal)
        return facts.screenIsTerminal && !facts.lacksCursorMovement ? ConsoleMode::redirectedInputOnTerminal
                                                                    : ConsoleMode::redirectedInput;
    if (facts.lacksCursorMovement)
        return facts.screenIsTerminal && facts.typedKeysEchoed ? ConsoleMode::echoingLineModeTerminal
                                                               : ConsoleMode::unechoedLineModeTerminal;
    return facts.screenIsTerminal ? ConsoleMode::editingTerminal : ConsoleMode::plainOutputTypingScreen;
}

Console openProcessConsole()
{
    TerminalFacts facts;
    facts.keysFromTerminal = ::isatty(0);
    facts.screenIsTerminal = ::isatty(1);
    facts.lacksCursorMovement = terminalLacksCursorMovement(std::getenv("TERM"));
    facts.typedKeysEchoed = facts.keysFromTerminal && echoesTypedKeys(0);
    Console console;
    console.mode = consoleModeFor(facts);
    if (console.mode == ConsoleMode::plainOutputTypingScreen) {
        int descriptor = keysTerminalForWriting();
        if (descriptor >= 0) {
            console.typingScreen = consoleChannelOn(descriptor, "\r\n");
            console.typingScreen.width = screenWidth(descriptor);
        } else {
            console.mode = ConsoleMode::plainOutputNoTypingScreen;
        }
    }
    console.utf8 = localeUsesUtf8();
    console.keys.descriptor = 0;
    console.keys.markMayLead = answersFromFileOrPipe(console);
    console.errorDescriptor = 2;
    const bool drawsOnTerminal = channelDrawsOnTerminal(console);
    console.channel = consoleChannelOn(1, drawsOnTerminal ? "\r\n" : "\n");
    if (drawsOnTerminal) console.channel.width = screenWidth(1);
    switch (console.mode) {
    case ConsoleMode::editingTerminal: saveTerminalSettings(0); break;
    case ConsoleMode::plainOutputTypingScreen:
    case ConsoleMode::plainOutputNoTypingScreen: saveTerminalSettings(0, true); break;
    case ConsoleMode::echoingLineModeTerminal:
    case ConsoleMode::unechoedLineModeTerminal:
    case ConsoleMode::redirectedInputOnTerminal:
    case ConsoleMode::redirectedInput: break;  // no raw mode: the keys are read as bytes
    }
    installEndingSignalHandlers();
    if (facts.keysFromTerminal || facts.screenIsTerminal) installTerminalEventHandlers();
    return console;
}

Console scriptedConsole(std::vector<std::string> keyBursts, ConsoleMode mode)
{
    Console console;
    console.mode = mode;
    console.keys = scriptedKeys(std::move(keyBursts));
    console.keys.markMayLead = answersFromFileOrPipe(console);
    console.channel = consoleChannelOn(-1, channelDrawsOnTerminal(console) ? "\r\n" : "\n");
    if (mode == ConsoleMode::plainOutputTypingScreen) console.typingScreen = consoleChannelOn(-1, "\r\n");
    console.reportPauseMilliseconds = 0;
    return console;
}

bool channelDrawsOnTerminal(const Console& console)
{
    // Names every mode and has no default, so a compiler that checks enum switches can point here
    // when a mode is added.
    switch (console.mode) {
    case ConsoleMode::editingTerminal:
    case ConsoleMode::redirectedInputOnTerminal: return true;
    case ConsoleMode::plainOutputTypingScreen:
    case ConsoleMode::plainOutputNoTypingScreen:
    case ConsoleMode::echoingLineModeTerminal:
    case ConsoleMode::unechoedLineModeTerminal:
    case ConsoleMode::redirectedInput: return false;
    }
    return false;
}

bool readsKeyBytes(const Console& console)
{
    switch (console.mode) {
    case ConsoleMode::editingTerminal:
    case ConsoleMode::plainOutputTypingScreen:
    case ConsoleMode::plainOutputNoTypingScreen: return false;
    case ConsoleMode::echoingLineModeTerminal:
    case ConsoleMode::unechoedLineModeTerminal:
    case ConsoleMode::redirectedInputOnTerminal:
    case ConsoleMode::redirectedInput: return true;
    }
    return true;
}

bool answersFromFileOrPipe(const Console& console)
{
    return console.mode == ConsoleMode::redirectedInput || console.mode == ConsoleMode::redirectedInputOnTerminal;
}

// Raw mode needs a real descriptor as well as a mode that decodes keys.
bool readsTerminal(const Console& console) { return console.keys.descriptor >= 0 && !readsKeyBytes(console); }

void writeErrorLine(Console& console, std::string_view line)
{
    flushChannel(console.channel);
    std::string bytes = std::string(line) + "\n";
    if (console.errorDescriptor < 0) {
        console.errorLines += bytes;
        return;
    }
    // Nothing is reported when standard error takes nothing: it is the place of reports itself.
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t written = ::write(console.errorDescriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR && !endingSignalNoted()) continue;
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void clearScreen(Console& console)
{
    // ESC [ H: cursor home; ESC [ 2 J: erase the whole screen.
    if (channelDrawsOnTerminal(console)) console.channel.bytes += "\x1b[H\x1b[2J";
    // The column goes back to 1 even where nothing is erased, so the next text is laid out as at a
    // line start.
    console.channel.column = 1;
    flushChannel(console.channel);
}

std::string pollKey(Console& console, int waitMilliseconds)
{
    flushChannel(console.channel);
    RawModeScope rawMode(readsTerminal(console));
    int key = noByte;
    switch (console.mode) {
    case ConsoleMode::editingTerminal:
    case ConsoleMode::plainOutputTypingScreen:
    case ConsoleMode::plainOutputNoTypingScreen: key = readTerminalKey(console.keys, waitMilliseconds); break;
    case ConsoleMode::echoingLineModeTerminal:
    case ConsoleMode::unechoedLineModeTerminal:
        key = readKeyByte(console, waitMilliseconds);
        if (key >= 0) skipRestOfLine(console, key);
        break;
    case ConsoleMode::redirectedInputOnTerminal:
    case ConsoleMode::redirectedInput:
        // The key is taken as an answer's bytes are: the LF of a CR LF line end is no key of its own.
        key = readRedirectedKey(console.keys, waitMilliseconds);
        break;
    }
    if (key == interruptedBySignal) raiseEndingSignal();
    if (key == endOfInput) raiseFatal("Input past end of file");
    if (key == terminalChanged) takeTerminalEventsOutsideTyping(console);
    if (key < 0) return {};
    return keyText(key);
}

void ringBell(Console& console)
{
    auto ringOn = [](OutputChannel& screen) {
        screen.bytes += '\a';
        flushChannel(screen);
    };
    switch (console.mode) {
    case ConsoleMode::editingTerminal:
    case ConsoleMode::redirectedInputOnTerminal: ringOn(console.channel); break;
    // The bell goes to the typing screen, so its byte does not end up in the redirected output.
    case ConsoleMode::plainOutputTypingScreen: ringOn(console.typingScreen); break;
    case ConsoleMode::plainOutputNoTypingScreen:
    case ConsoleMode::echoingLineModeTerminal:
    case ConsoleMode::unechoedLineModeTerminal:
    case ConsoleMode::redirectedInput: break;  // the line is not drawn while it is typed
    }
}

void followTerminalSize(Console& console)
{
    if (channelDrawsOnTerminal(console) && console.channel.descriptor >= 0)
        console.channel.width = screenWidth(console.channel.descriptor);
    if (console.mode == ConsoleMode::plainOutputTypingScreen && console.typingScreen.descriptor >= 0)
        console.typingScreen.width = screenWidth(console.typingScreen.descriptor);
}

// Pending output is flushed before the typing screen is left, and the column is looked at after
// that. A terminal line left at column 20 gets a line end, so that the shell prompt starts on a
// fresh row; a redirected file gets nothing added.
void closeConsole(Console& console)
{
    OutputChannel& channel = console.channel;
    if (readsKeyBytes(console)) returnUnreadInput(console.keys);
    flushChannel(channel);
    leaveTypingScreen(console);
    // The isatty test covers the line modes, which may write to a terminal although
    // channelDrawsOnTerminal is false for them.
    const bool atTerminal = channelDrawsOnTerminal(console) || ::isatty(channel.descriptor);
    if (atTerminal && channel.column != 1) endLine(channel);
    flushChannel(channel);
}

}  // namespace vexil
