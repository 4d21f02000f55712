#include "base/ending_signals.h"

#include <initializer_list>

#include "base/fatal_error.h"

namespace vexil {

namespace {

extern "C" void noteEndingSignal(int signal)
{
    if (notedEndingSignal == 0) notedEndingSignal = signal;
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
