// The ending signals inside one process: what each one reports, that an
// ignored one stays ignored, that a file line is finished before the run
// stops, and that a blocked read is woken whenever the signal comes. Each
// case runs in a child process of its own, since a noted signal stays noted.

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "console/key_input.h"
#include "output/output_channel.h"
#include "support/child_signals.h"

#include <csignal>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vexil {

namespace {

TEST(EndingSignalsDeathTest, EachSignalEndsWithItsReport)
{
    struct Case {
        int signal;
        const char* message;
    } cases[] = {{SIGTERM, "Terminated"}, {SIGHUP, "Hangup"}, {SIGINT, "*Break*"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EXIT(
            {
                restoreDefaultEndingSignals();  // as a shell starts the program, whatever started the tests
                installEndingSignalHandlers();
                EXIT_UNLESS(1, !endingSignalNoted());
                EXIT_UNLESS(2, fatalMessageOf([] { endIfSignalled(); }).empty());
                std::raise(c.signal);
                EXIT_UNLESS(3, endingSignalNoted());
                EXIT_UNLESS(4, fatalMessageOf([] { endIfSignalled(); }) == c.message);
                // A second, different signal does not change what is reported.
                std::raise(c.signal == SIGTERM ? SIGHUP : SIGTERM);
                EXIT_UNLESS(5, fatalMessageOf([] { raiseEndingSignal(); }) == c.message);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "");
    }
}

// Started with nohup, or in the background of a script, the run keeps to it.
TEST(EndingSignalsDeathTest, ASignalTheCallerIgnoresStaysIgnored)
{
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            std::signal(SIGINT, SIG_IGN);
            installEndingSignalHandlers();
            std::raise(SIGHUP);
            std::raise(SIGINT);
            EXIT_UNLESS(1, !endingSignalNoted());
            std::raise(SIGTERM);
            EXIT_UNLESS(2, endingSignalNoted());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// The run stops after the line end, with the whole line still in the buffer
// for the report's close to write out.
TEST(EndingSignalsDeathTest, AFileLineIsFinishedBeforeTheRunStops)
{
    EXPECT_EXIT(
        {
            installEndingSignalHandlers();
            char name[] = "/tmp/vexil-signal-XXXXXX";
            int descriptor = ::mkstemp(name);
            EXIT_UNLESS(1, descriptor >= 0);
            OutputChannel file = fileChannel(1, descriptor, name);
            writeString(file, "first line");
            endLine(file);
            std::raise(SIGTERM);
            writeString(file, "second");
            writeNumber(file, 2.5f);
            EXIT_UNLESS(2, fatalMessageOf([&] { endLine(file); }) == "Terminated");
            EXIT_UNLESS(3, std::string(file.buffer.data(), file.buffered) == "first line\r\nsecond 2.5 \r\n");
            flushChannel(file);
            ::close(descriptor);
            char text[64] = {};
            int back = ::open(name, O_RDONLY);
            ssize_t got = ::read(back, text, sizeof text - 1);
            ::unlink(name);
            EXIT_UNLESS(4, std::string(text, got > 0 ? static_cast<std::size_t>(got) : 0) ==
                               "first line\r\nsecond 2.5 \r\n");
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// A timer sends SIGTERM at some moment around the start of a read of a pipe
// that never gets a byte: before the wait or during it, the read must end.
TEST(EndingSignalsDeathTest, ABlockedReadIsWokenWheneverTheSignalComes)
{
    for (long delay : {0L, 1000L, 100000L, 5000000L}) {
        SCOPED_TRACE(delay);
        EXPECT_EXIT(
            {
                ::alarm(20);  // a read that never ends is killed, and the check fails
                installEndingSignalHandlers();
                int ends[2];
                EXIT_UNLESS(1, ::pipe(ends) == 0);
                KeyInput input;
                input.descriptor = ends[0];
                sigevent event{};
                event.sigev_notify = SIGEV_SIGNAL;
                event.sigev_signo = SIGTERM;
                timer_t timer;
                EXIT_UNLESS(2, ::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0);
                itimerspec when{};
                when.it_value.tv_nsec = delay == 0 ? 1 : delay;
                EXIT_UNLESS(3, ::timer_settime(timer, 0, &when, nullptr) == 0);
                EXIT_UNLESS(4, readByte(input, waitForever) == interruptedBySignal);
                EXIT_UNLESS(5, readByte(input, 50) == interruptedBySignal);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "");
    }
}

}  // namespace

}  // namespace vexil
