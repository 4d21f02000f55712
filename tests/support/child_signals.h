#pragma once
// A program started by a test is started as a user's shell starts it: with
// the ending signals at their default actions. A test binary run under
// nohup, or as a background job of a script, inherits them ignored, and the
// program keeps a signal ignored that its caller ignores, so without this the
// signal tests would test the caller's settings instead of the program.

#include <signal.h>

#include <initializer_list>

namespace vexil {

// Async-signal-safe: called in the child between fork and exec.
inline void restoreDefaultEndingSignals()
{
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ::sigaction(signal, &defaultAction, nullptr);
}

}  // namespace vexil
