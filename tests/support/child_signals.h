#pragma once
// What runs in a test's child process: the ending signals at their default
// actions, and checks that end the child with a status in place of an
// assertion (a death test's child cannot report through GoogleTest).
//
// A program started by a test is started as a user's shell starts it: with
// the ending signals at their default actions. A test binary run under
// nohup, or as a background job of a script, inherits them ignored, and the
// program keeps a signal ignored that its caller ignores, so without this the
// signal tests would test the caller's settings instead of the program.

#include "base/fatal_error.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

#include <signal.h>

namespace vexil {

// Async-signal-safe: called in the child between fork and exec.
inline void restoreDefaultEndingSignals()
{
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ::sigaction(signal, &defaultAction, nullptr);
}

// The message of the FatalError that `action` raises, or "" when it raises none.
template <typename Action>
std::string fatalMessageOf(Action action)
{
    try {
        action();
    } catch (const FatalError& failure) {
        return failure.message;
    }
    return "";
}

}  // namespace vexil

// In the child: 0 when `holds`, the failing check's number otherwise.
#define EXIT_UNLESS(number, holds)                                                                                     \
    if (!(holds)) std::_Exit(number)
