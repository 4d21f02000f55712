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

// For the stop and continue handlers, safe in a signal handler: the saved
// settings while raw mode is on, and raw mode again. Both do nothing outside
// a RawModeScope. TCSANOW: a handler does not wait for the output to drain.
void giveTerminalBack()
{
    if (rawModeOn) ::tcsetattr(terminalDescriptor, TCSANOW, &originalSettings);
}

void takeTerminalAgain()
{
    if (rawModeOn) ::tcsetattr(terminalDescriptor, TCSANOW, &rawSettings);
}

volatile std::sig_atomic_t resumedNoted = 0;
volatile std::sig_atomic_t resizedNoted = 0;

struct sigaction stopAction;  // filled once, before it is installed

extern "C" void noteResume(int)
{
    int saved = errno;
    takeTerminalAgain();
    resumedNoted = 1;
    errno = saved;
}

extern "C" void noteResize(int) { resizedNoted = 1; }

// Gives the terminal back, then stops with the default action of SIGTSTP:
// the shell sees the job stopped, as it would without this handler. The
// stop happens when the signal is let in again here; the run goes on after
// it once SIGCONT has come (or at once, where the kernel drops the stop of a
// process group that no shell controls).
extern "C" void stopWithTerminalGivenBack(int)
{
    int saved = errno;
    giveTerminalBack();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(SIGTSTP, &byDefault, nullptr);
    std::raise(SIGTSTP);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    // Continued. SIGCONT's handler took the terminal again; where no stop
    // happened it has not run, and the terminal is taken here.
    ::sigaction(SIGTSTP, &stopAction, nullptr);
    takeTerminalAgain();
    errno = saved;
}

void install(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait for a key is woken
    ::sigaction(signal, &action, nullptr);
}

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

void installTerminalEventHandlers()
{
    install(SIGCONT, noteResume);
    install(SIGWINCH, noteResize);
    struct sigaction inherited {};
    if (::sigaction(SIGTSTP, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) return;
    stopAction.sa_handler = stopWithTerminalGivenBack;
    sigemptyset(&stopAction.sa_mask);
    stopAction.sa_flags = 0;
    ::sigaction(SIGTSTP, &stopAction, nullptr);
}

void stopJobAsTheStopKeyDoes()
{
    struct sigaction current {};
    if (::sigaction(SIGTSTP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    // Delivered to this process before kill returns: its handler gives the
    // terminal back and stops until SIGCONT.
    ::kill(0, SIGTSTP);
}

bool terminalEventsPending() { return resumedNoted != 0 || resizedNoted != 0; }

TerminalEvents takeTerminalEvents()
{
    // Each note is read and cleared on its own; one that comes in between is
    // kept for the next call.
    TerminalEvents events;
    if (resumedNoted != 0) {
        resumedNoted = 0;
        events.resumed = true;
    }
    if (resizedNoted != 0) {
        resizedNoted = 0;
        events.resized = true;
    }
    return events;
}

void addTerminalEventSignals(sigset_t& set)
{
    sigaddset(&set, SIGCONT);
    sigaddset(&set, SIGWINCH);
}

}  // namespace vexil
