#include "base/ending_signals.h"

#include "base/fatal_error.h"

#include <ctime>
#include <initializer_list>

namespace vexil {

namespace {

// Once a signal is noted, the wake-up timer sends wakeUpSignal every
// wakeUpMilliseconds until the run exits. A system call entered after the
// note, or one that went on after it (the rest of a write cut short, an open
// of a FIFO begun just after the look at the note), would otherwise wait on
// until a reader came; the next wake-up cuts it short, and the caller, seeing
// the note, gives up.
constexpr long wakeUpMilliseconds = 20;
timer_t wakeUpTimer;
volatile std::sig_atomic_t wakeUpTimerMade = 0;

void startWakeUps()
{
    if (!wakeUpTimerMade) return;
    itimerspec every{};
    every.it_value.tv_nsec = wakeUpMilliseconds * 1000000L;
    every.it_interval = every.it_value;
    ::timer_settime(wakeUpTimer, 0, &every, nullptr);  // async-signal-safe
}

extern "C" void noteEndingSignal(int signal)
{
    if (notedEndingSignal != 0) return;
    notedEndingSignal = signal;
    startWakeUps();
}

// The wake-up's whole work is to interrupt the system call it comes in.
extern "C" void takeWakeUp(int) {}

// A real-time signal of its own, so that no signal the run or its caller
// uses changes meaning.
int wakeUpSignal() { return SIGRTMIN; }

void makeWakeUpTimer()
{
    if (wakeUpTimerMade) return;
    struct sigaction wakeUp {};
    wakeUp.sa_handler = takeWakeUp;
    sigemptyset(&wakeUp.sa_mask);
    wakeUp.sa_flags = 0;  // no SA_RESTART, as for the ending signals
    if (::sigaction(wakeUpSignal(), &wakeUp, nullptr) != 0) return;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = wakeUpSignal();
    // Without it a run told to end while a write or an open waits keeps waiting.
    if (::timer_create(CLOCK_MONOTONIC, &event, &wakeUpTimer) == 0) wakeUpTimerMade = 1;
}

sigset_t makeEndingSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&set, signal);
    return set;
}

}  // namespace

void installEndingSignalHandlers()
{
    makeWakeUpTimer();
    struct sigaction action {};
    action.sa_handler = noteEndingSignal;
    // While one is being noted the others wait, so the first one stays the one reported.
    action.sa_mask = endingSignalSet();
    action.sa_flags = 0;  // no SA_RESTART: a blocked read or open returns EINTR
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // One that the caller ignores stays ignored: started with nohup, or in
        // the background of a script, the run is not to end on it.
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
    ::signal(SIGPIPE, SIG_IGN);
}

const sigset_t& endingSignalSet()
{
    static const sigset_t set = makeEndingSignalSet();
    return set;
}

void raiseEndingSignal(std::source_location where)
{
    switch (notedEndingSignal) {
    case SIGINT: raiseFatal(breakMessage, where);
    case SIGHUP: raiseFatal("Hangup", where);
    default: raiseFatal("Terminated", where);
    }
}

void endIfSignalled(std::source_location where)
{
    if (notedEndingSignal != 0) raiseEndingSignal(where);
}

}  // namespace vexil
