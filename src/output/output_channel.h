#pragma once
// Output channels: the three file channels and the console channel. Every line
// of every file and of the screen is a sequence of print items on a channel,
// ended by endLine.
//
//   string item   its bytes, unchanged
//   number item   numberText of the single, then one blank
//   integer item  integerText of the value, then one blank
//
// A file channel writes CR LF line ends and has no line width; its bytes are
// collected in a buffer and handed to the file a whole buffer at a time. A
// memory channel keeps every byte in `bytes`, so generators can be tested
// without files. The console channel tracks the cursor column of an 80-column
// screen.

#include "base/ending_signals.h"
#include "output/number_text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

enum class ChannelTarget { memory, file, console };

// The text of a number item, trailing blank included, made once to be written
// many times: a grid writes each column's position again in every row.
struct NumberItemText {
    // The item in the first `length` bytes; one byte to spare, so that the
    // whole of it is copied in two 8-byte moves.
    char text[maxNumberTextLength + 2] = {};
    std::uint8_t length = 0;
};

NumberItemText numberItemText(float value);

// The text of a number item written lately, kept by the bits of its value.
struct RecentNumber {
    std::uint32_t bits = 0;
    NumberItemText item;  // length 0: nothing kept here yet
};
// 4096 slots: the two thousand positions of a 1000 by 1000 tile grid mostly
// find a slot of their own.
inline constexpr int recentNumberSlotBits = 12;

struct OutputChannel {
    int number = 0;  // 1 to 3 for a file channel, 0 for the console
    ChannelTarget target = ChannelTarget::memory;
    int descriptor = -1;             // the file or terminal written to
    std::string name;                // the file name the channel was opened on
    std::string bytes;               // memory: everything written; console: not yet shown
    std::vector<char> buffer;        // file: fileBufferSize bytes, the first `buffered`
    std::size_t buffered = 0;        //   of them not yet written out
    std::uint64_t bytesWritten = 0;  // file: bytes already handed to the file
    int refusedError = 0;            // console: the error of the first write it refused, 0 while none was
    int column = 1;                  // console: where the next character appears
    int width = 80;                  // console: the screen's columns
    std::string_view lineEnd = "\r\n";
    std::vector<RecentNumber> recentNumbers;  // made with the first number item
};

// Large enough that writing out costs little beside the copying, small enough
// to stay in the processor's cache and to keep a run's memory small.
inline constexpr std::size_t fileBufferSize = std::size_t(1) << 18;

OutputChannel memoryChannel(int number = 0);
OutputChannel fileChannel(int number, int descriptor, std::string name);
OutputChannel consoleChannelOn(int descriptor, std::string_view lineEnd);

// Writes an item's text on any channel.
void writeItem(OutputChannel& channel, std::string_view text);

// The common case stays inline, so that the copy of a literal is a few moves:
// an item that fits in the rest of a file channel's buffer. The buffer never
// fills up here; writeItem fills it and writes it out.
inline void writeString(OutputChannel& channel, std::string_view text)
{
    if (channel.target == ChannelTarget::file && text.size() < fileBufferSize - channel.buffered) {
        std::copy(text.begin(), text.end(), channel.buffer.data() + channel.buffered);
        channel.buffered += text.size();
        return;
    }
    writeItem(channel, text);
}

// The rest of writeNumberItem, out of line. The item is passed by value:
// were its address handed over here, the object that keeps it (a grid
// emitter's row text) would escape, and that object's channel and column
// texts would be read from memory again for every element of the grid.
void writeNumberItemAside(OutputChannel& channel, NumberItemText item);

// Writes a number item whose text was made ahead; the same bytes as
// writeNumber of its value.
inline void writeNumberItem(OutputChannel& channel, const NumberItemText& item)
{
    // The whole text is copied into a file's buffer: a copy of fixed size is
    // two moves, one of a length known only here is a call. The bytes beyond
    // the item are overwritten by the next one, or never written out.
    if (channel.target == ChannelTarget::file && sizeof item.text < fileBufferSize - channel.buffered) {
        std::copy_n(item.text, sizeof item.text, channel.buffer.data() + channel.buffered);
        channel.buffered += item.length;
        return;
    }
    writeNumberItemAside(channel, item);
}

void writeNumber(OutputChannel& channel, float value);

// The item text of `value` that writeNumber writes, from the texts that the
// channel keeps of the numbers it wrote lately (made and kept there if new).
const NumberItemText& recentNumberItem(OutputChannel& channel, float value);
void writeInteger(OutputChannel& channel, std::int64_t value);

// Ends the line on any channel; on a file channel an ending signal noted
// meanwhile ends the run here, after the line end.
void endAnyLine(OutputChannel& channel);

// The common case stays inline, as every line of a file passes here: a file
// line end that fits in the rest of the buffer, with no ending signal noted.
inline void endLine(OutputChannel& channel)
{
    if (channel.target == ChannelTarget::file && 2 < fileBufferSize - channel.buffered && !endingSignalNoted()) {
        channel.buffer[channel.buffered] = '\r';
        channel.buffer[channel.buffered + 1] = '\n';
        channel.buffered += 2;
        return;
    }
    endAnyLine(channel);
}

// Hands the buffered bytes of a file or console channel to its descriptor.
// A refused write of a file channel ends the run through raiseWriteFailure;
// a console goes on past a refused write, so a vanished screen never stops
// the files, and keeps its error in refusedError for the end of the run.
// A file channel whose file is gone (after a refused write) drops its bytes.
void flushChannel(OutputChannel& channel);

}  // namespace vexil
