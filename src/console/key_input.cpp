#include "console/key_input.h"

#include "base/ending_signals.h"
#include "console/terminal.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string_view>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace vexil {

namespace {

// `milliseconds`, 0 or more, as a timespec, the form ppoll and nanosleep take.
timespec timespecFromMilliseconds(int milliseconds)
{
    timespec wait{};
    wait.tv_sec = milliseconds / 1000;
    wait.tv_nsec = (milliseconds % 1000) * 1000000L;
    return wait;
}

}  // namespace

void pauseMilliseconds(int milliseconds)
{
    if (milliseconds <= 0) return;
    const timespec wait = timespecFromMilliseconds(milliseconds);
    ::nanosleep(&wait, nullptr);
}

KeyInput scriptedKeys(std::vector<std::string> bursts)
{
    KeyInput input;
    input.bursts = std::move(bursts);
    return input;
}

namespace {

// The ending signals are held back from the look at the note to the start of
// the wait, which lets them in again: one that comes in between then cuts the
// wait short instead of being missed while the wait sleeps on. The terminal
// events are treated the same in a wait without a limit, and held back for
// the whole of a timed one.
int waitForByte(int descriptor, int waitMilliseconds)
{
    const bool endsOnTerminalEvent = waitMilliseconds == waitForever;
    sigset_t wakeUps = endingSignalSet();
    addTerminalEventSignals(wakeUps);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &wakeUps, &before);
    sigset_t during = before;
    if (!endsOnTerminalEvent) addTerminalEventSignals(during);
    int count = 0;
    int error = 0;
    if (!endingSignalNoted() && !(endsOnTerminalEvent && terminalEventsPending())) {
        pollfd ready{descriptor, POLLIN, 0};
        const timespec limit = timespecFromMilliseconds(waitMilliseconds);
        count = ::ppoll(&ready, 1, waitMilliseconds == waitForever ? nullptr : &limit, &during);
        error = errno;
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (endingSignalNoted()) return interruptedBySignal;
    if (endsOnTerminalEvent && terminalEventsPending()) return terminalChanged;
    if (count < 0 && error == EINTR) return noByte;  // another signal: the caller looks again
    if (count == 0) return noByte;
    if (count < 0) return endOfInput;
    return 0;
}

// Waits as readByte does, then takes every byte that has arrived, up to a
// block. The wait is where an ending signal is seen while input is awaited.
int readBlock(KeyInput& input, int waitMilliseconds)
{
    for (;;) {
        int waited = waitForByte(input.descriptor, waitMilliseconds);
        if (waited == noByte && waitMilliseconds == waitForever) continue;
        if (waited != 0) return waited;
        input.block.resize(inputBlockSize);
        ssize_t got;
        do got = ::read(input.descriptor, input.block.data(), input.block.size());
        while (got < 0 && errno == EINTR);
        bool takenByAnother = got < 0 && errno == EAGAIN;  // another reader of the terminal was first
        input.block.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        input.blockPosition = 0;
        if (takenByAnother) continue;
        // A hung-up terminal reads as an error or as nothing: either way no
        // further key will come.
        return got > 0 ? 0 : endOfInput;
    }
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// After the first block of the input: the mark at its start is passed over.
// A pipe may bring the mark's bytes in more than one read; the block is
// completed until it holds three bytes or its bytes cannot begin the mark.
// Bytes that turn out not to be the mark stay in the block as they came. A
// wait cut short (a signal, a terminal event) leaves the question open for
// the next read.
int passOverLeadingMark(KeyInput& input)
{
    while (input.block.size() < byteOrderMark.size() && byteOrderMark.starts_with(input.block)) {
        const std::string first = input.block;
        input.block.clear();
        int read = readBlock(input, waitForever);
        input.block.insert(0, first);  // a read that took nothing left the block empty
        input.blockPosition = 0;
        if (read == endOfInput) break;  // the bytes read are all there is: no mark
        if (read != 0) return read;
    }
    input.markMayLead = false;
    if (input.block.starts_with(byteOrderMark)) input.blockPosition = byteOrderMark.size();
    return 0;
}

int readDescriptorByte(KeyInput& input, int waitMilliseconds)
{
    // Between block reads a signal is seen by its note alone, which costs no
    // system call.
    if (endingSignalNoted()) return interruptedBySignal;
    for (;;) {
        if (input.blockPosition == input.block.size()) {
            int read = readBlock(input, waitMilliseconds);
            if (read != 0) return read;
        }
        if (!input.markMayLead) return static_cast<unsigned char>(input.block[input.blockPosition++]);
        // The mark may have been all the block held.
        if (int read = passOverLeadingMark(input); read != 0) return read;
    }
}

// A timed read at the end of a burst is the pause between two bursts: it
// finds nothing, and the next read starts on the following burst.
int readScriptedByte(KeyInput& input, int waitMilliseconds)
{
    if (input.markMayLead) {
        input.markMayLead = false;
        if (!input.bursts.empty() && input.bursts.front().starts_with(byteOrderMark))
            input.position = byteOrderMark.size();
    }
    while (input.burst < input.bursts.size()) {
        const std::string& burst = input.bursts[input.burst];
        if (input.position < burst.size()) return static_cast<unsigned char>(burst[input.position++]);
        ++input.burst;
        input.position = 0;
        if (waitMilliseconds != waitForever) return noByte;
    }
    return waitMilliseconds == waitForever ? endOfInput : noByte;
}

}  // namespace

int readByte(KeyInput& input, int waitMilliseconds)
{
    if (input.descriptor >= 0) return readDescriptorByte(input, waitMilliseconds);
    return readScriptedByte(input, waitMilliseconds);
}

void unreadByte(KeyInput& input)
{
    if (input.descriptor >= 0) {
        if (input.blockPosition > 0) --input.blockPosition;
    } else if (input.position > 0) {
        --input.position;
    }
}

void discardPendingKeys(KeyInput& input)
{
    if (input.descriptor < 0) {
        if (input.burst < input.bursts.size()) input.position = input.bursts[input.burst].size();
        return;
    }
    // Only a terminal has a queue of key presses; a file or pipe holds the
    // rest of a script, which is not thrown away.
    if (!::isatty(input.descriptor)) return;
    input.block.clear();
    input.blockPosition = 0;
    ::tcflush(input.descriptor, TCIFLUSH);
}

namespace {

// The LF of a CR LF that ended the last answer belongs to that line end: the
// next reader would take it for an empty answer. When the block ended with
// the CR, the byte after it is looked at in the file without reading it.
void takeLineFeedOfLastLineEnd(KeyInput& input)
{
    if (!input.afterCarriageReturn) return;
    if (input.blockPosition < input.block.size()) {
        if (input.block[input.blockPosition] == '\n') ++input.blockPosition;
        return;
    }
    char next = 0;
    const off_t at = ::lseek(input.descriptor, 0, SEEK_CUR);
    if (at >= 0 && ::pread(input.descriptor, &next, 1, at) == 1 && next == '\n') ::lseek(input.descriptor, 1, SEEK_CUR);
}

}  // namespace

void returnUnreadInput(KeyInput& input)
{
    if (input.descriptor < 0) return;
    takeLineFeedOfLastLineEnd(input);
    const std::size_t unread = input.block.size() - input.blockPosition;
    if (unread == 0) return;
    if (::lseek(input.descriptor, -static_cast<off_t>(unread), SEEK_CUR) < 0) return;
    input.block.clear();
    input.blockPosition = 0;
}

}  // namespace vexil
