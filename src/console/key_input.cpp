#include "console/key_input.h"

#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

KeyInput scriptedKeys(std::vector<std::string> bursts)
{
    KeyInput input;
    input.bursts = std::move(bursts);
    return input;
}

namespace {

int readDescriptorByte(int descriptor, int waitMilliseconds)
{
    if (waitMilliseconds != waitForever) {
        pollfd ready{descriptor, POLLIN, 0};
        int count;
        do count = ::poll(&ready, 1, waitMilliseconds);
        while (count < 0 && errno == EINTR);
        if (count == 0) return noByte;
        if (count < 0) return endOfInput;
    }
    unsigned char byte;
    ssize_t got;
    do got = ::read(descriptor, &byte, 1);
    while (got < 0 && errno == EINTR);
    // A hung-up terminal reads as an error or as nothing: either way no
    // further key will come.
    return got == 1 ? byte : endOfInput;
}

// A timed read at the end of a burst is the pause between two bursts: it
// finds nothing, and the next read starts on the following burst.
int readScriptedByte(KeyInput& input, int waitMilliseconds)
{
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
    if (input.descriptor >= 0) return readDescriptorByte(input.descriptor, waitMilliseconds);
    return readScriptedByte(input, waitMilliseconds);
}

void discardPendingKeys(KeyInput& input)
{
    if (input.descriptor < 0) {
        if (input.burst < input.bursts.size()) input.position = input.bursts[input.burst].size();
        return;
    }
    // Only a terminal has a queue of key presses; a file or pipe holds the
    // rest of a script, which is not thrown away.
    if (::isatty(input.descriptor)) ::tcflush(input.descriptor, TCIFLUSH);
}
