#include "console/terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace vexil {

namespace {

// Process-wide, because the exit hook and the stop and continue handlers
// need them.
int terminalDescriptor = -1;
termios originalSettings;
termios rawSettings;
volatile std::sig_atomic_t rawModeOn = 0;

// The last way back, for an exit that did not unwind a RawModeScope.
extern "C" void restoreAtExit()
{
    if (rawModeOn) ::tcsetattr(terminalDescriptor, TCSANOW, &originalSettings);
    rawModeOn = 0;
}

// Waiting for the output to drain can be cut short by an ending signal, which
// must not leave the terminal in raw mode.
bool setSettings(const termios& settings)
{
    for (;;) {
        if (::tcsetattr(terminalDescriptor, TCSADRAIN, &settings) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// A stop or a continue between setting the mode and noting it would give
// back or take again the wrong settings: they wait until both are done.
struct StopsHeldBack {
    sigset_t before;
    StopsHeldBack()
    {
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGTSTP);
        sigaddset(&stops, SIGCONT);
        ::pthread_sigmask(SIG_BLOCK, &stops, &before);
    }
    ~StopsHeldBack() { ::pthread_sigmask(SIG_SETMASK, &before, nullptr); }
};

}  // namespace

void saveTerminalSettings(int descriptor, bool keepOutputProcessing)
{
    if (terminalDescriptor >= 0) return;
    if (::tcgetattr(descriptor, &originalSettings) != 0) return;
    rawSettings = originalSettings;
    rawSettings.c_iflag &= ~tcflag_t{BRKINT | ICRNL | INPCK | ISTRIP | IXON};
    if (!keepOutputProcessing) rawSettings.c_oflag &= ~tcflag_t{OPOST};
    rawSettings.c_cflag |= CS8;
    rawSettings.c_lflag &= ~tcflag_t{ECHO | ICANON | IEXTEN | ISIG};
    rawSettings.c_cc[VMIN] = 1;
    rawSettings.c_cc[VTIME] = 0;
    terminalDescriptor = descriptor;
    std::atexit(restoreAtExit);
}

RawModeScope::RawModeScope(bool wanted)
{
    if (!wanted || terminalDescriptor < 0 || rawModeOn) return;
    StopsHeldBack held;
    // TCSADRAIN, not TCSAFLUSH: keys typed ahead of a question are kept.
    if (!setSettings(rawSettings)) return;
    rawModeOn = 1;
    entered = true;
}

RawModeScope::~RawModeScope()
{
    if (!entered) return;
    StopsHeldBack held;
    // If this fails it is too late to report anything; the exit hook tries again.
    if (setSettings(originalSettings)) rawModeOn = 0;
}

// TCSANOW: a handler does not wait for the output to drain.
void giveTerminalBack()
{
    if (rawModeOn) ::tcsetattr(terminalDescriptor, TCSANOW, &originalSettings);
}

void takeTerminalAgain()
{
    if (rawModeOn) ::tcsetattr(terminalDescriptor, TCSANOW, &rawSettings);
}

}  // namespace vexil
