#include "console/terminal.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <termios.h>
#include <unistd.h>

namespace {

// Process-wide, because the signal handlers and the exit hook need them.
int terminalDescriptor = -1;
termios originalSettings;
volatile std::sig_atomic_t rawModeOn = 0;

// Safe in a signal handler: tcsetattr is async-signal-safe.
void giveSettingsBack()
{
    if (rawModeOn) {
        ::tcsetattr(terminalDescriptor, TCSANOW, &originalSettings);
        rawModeOn = 0;
    }
}

extern "C" void restoreAtExit() { giveSettingsBack(); }

extern "C" void endOnSignal(int)
{
    giveSettingsBack();
    ::_exit(0);
}

}  // namespace

void saveTerminalSettings(int descriptor)
{
    if (terminalDescriptor >= 0) return;
    if (::tcgetattr(descriptor, &originalSettings) != 0) return;
    terminalDescriptor = descriptor;
    std::atexit(restoreAtExit);
}

void installEndingSignalHandlers()
{
    struct sigaction action {};
    action.sa_handler = endOnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

RawModeScope::RawModeScope(bool wanted)
{
    if (!wanted || terminalDescriptor < 0 || rawModeOn) return;
    termios raw = originalSettings;
    raw.c_iflag &= ~(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_cflag |= CS8;
    raw.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSADRAIN, not TCSAFLUSH: keys typed ahead of a question are kept.
    if (::tcsetattr(terminalDescriptor, TCSADRAIN, &raw) != 0) return;
    rawModeOn = 1;
    entered = true;
}

RawModeScope::~RawModeScope()
{
    if (!entered) return;
    // Nothing to be done if this fails: it is too late to report anything.
    ::tcsetattr(terminalDescriptor, TCSADRAIN, &originalSettings);
    rawModeOn = 0;
}
