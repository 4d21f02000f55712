#include "console/terminal_events.h"

#include <cerrno>

#include "console/terminal.h"

namespace vexil {

namespace {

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
