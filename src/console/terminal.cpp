#include "console/terminal.h"

#include <cerrno>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace vexil {

namespace {

// Process-wide, because the exit hook needs them.
int terminalDescriptor = -1;
termios originalSettings;
bool rawModeOn = false;

// The last way back, for an exit that did not unwind a RawModeScope.
extern "C" void restoreAtExit()
{
    if (rawModeOn) ::tcsetattr(terminalDescriptor, TCSANOW, &originalSettings);
    rawModeOn = false;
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

}  // namespace

void saveTerminalSettings(int descriptor)
{
    if (terminalDescriptor >= 0) return;
    if (::tcgetattr(descriptor, &originalSettings) != 0) return;
    terminalDescriptor = descriptor;
    std::atexit(restoreAtExit);
}

RawModeScope::RawModeScope(bool wanted)
{
    if (!wanted || terminalDescriptor < 0 || rawModeOn) return;
    termios raw = originalSettings;
    raw.c_iflag &= ~tcflag_t{BRKINT | ICRNL | INPCK | ISTRIP | IXON};
    raw.c_oflag &= ~tcflag_t{OPOST};
    raw.c_cflag |= CS8;
    raw.c_lflag &= ~tcflag_t{ECHO | ICANON | IEXTEN | ISIG};
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSADRAIN, not TCSAFLUSH: keys typed ahead of a question are kept.
    if (!setSettings(raw)) return;
    rawModeOn = true;
    entered = true;
}

RawModeScope::~RawModeScope()
{
    if (!entered) return;
    // If this fails it is too late to report anything; the exit hook tries again.
    if (setSettings(originalSettings)) rawModeOn = false;
}

}  // namespace vexil
