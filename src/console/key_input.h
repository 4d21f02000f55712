#pragma once
// Where key presses come from: a descriptor (the terminal, or standard input
// redirected from a file or pipe) or, for tests, a script of key bursts.
//
// A descriptor is read in blocks: one read takes every byte that has arrived
// (a whole paste, or a block of a file), and the bytes are handed out one by
// one from the block. The bytes of one read are a burst.
//
// The bytes of one scripted burst arrive together, as the bytes of one key's
// escape sequence do; between two bursts a timed read finds nothing, as it
// does when the typist pauses. So a script can hold a lone Esc ({"\x1b", "a"})
// as well as an arrow key ({"\x1b[D"}).

#include <cstddef>
#include <string>
#include <vector>

namespace vexil {

struct KeyInput {
    int descriptor = -1;  // -1: the script below
    std::vector<std::string> bursts;
    std::size_t burst = 0;             // the burst being read
    std::size_t position = 0;          // the next byte in it
    std::string block;                 // a descriptor: the bytes of its last read
    std::size_t blockPosition = 0;     // the next byte in them
    bool afterCarriageReturn = false;  // redirected input: the last byte taken was a CR
    long lineEndsTaken = 0;            // redirected input: the line ends taken so far, a CR LF as one
    // Redirected input from a file or pipe, before its first byte is read: a
    // UTF-8 byte-order mark (EF BB BF) that some editors put at the start of
    // a file is then passed over, as no part of the first answer.
    bool markMayLead = false;
};

inline constexpr int noByte = -1;               // nothing arrived within the wait
inline constexpr int endOfInput = -2;           // the input has ended (or the terminal is gone)
inline constexpr int interruptedBySignal = -3;  // an ending signal came (base/ending_signals.h)
inline constexpr int terminalChanged = -4;      // a resume or a resize was noted (console/terminal.h)
inline constexpr int waitForever = -1;

// A 10 MB line takes 160 reads of this size; a paste fits in one.
inline constexpr std::size_t inputBlockSize = 64 * 1024;

KeyInput scriptedKeys(std::vector<std::string> bursts);

// Sleeps for `milliseconds` (nothing for 0 or less): the pauses of the
// console beside its key waits, which are counted in the same unit.
void pauseMilliseconds(int milliseconds);

// The next byte (0 to 255), waiting at most `waitMilliseconds`, or until one
// comes with waitForever; a byte-order mark that leads the input is passed
// over (markMayLead). Once an ending signal has come, every read of a
// descriptor gives interruptedBySignal at once. A wait without a limit also
// ends with terminalChanged while a terminal event is noted; a timed wait
// (inside a key's escape sequence) holds the events back for the next one.
int readByte(KeyInput& input, int waitMilliseconds);

// Puts back the byte that the last readByte returned, so that the next
// readByte returns it again: a byte that turned out to start the next key.
void unreadByte(KeyInput& input);

// Drops the key presses that have arrived but were not read yet.
void discardPendingKeys(KeyInput& input);

// Moves a file read ahead in blocks back to just after the line end of the
// last answer taken (the LF of a CR LF included), so that whoever reads the
// same descriptor next ({ vexil; cat; } < answers) goes on from there. A pipe
// or a terminal cannot go back; they stay as they are.
void returnUnreadInput(KeyInput& input);

}  // namespace vexil
