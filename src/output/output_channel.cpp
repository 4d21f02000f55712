#include "output/output_channel.h"

#include <bit>
#include <cerrno>
#include <unistd.h>

#include "base/ending_signals.h"
#include "output/file_failure.h"
#include "output/number_text.h"

namespace vexil {

OutputChannel memoryChannel(int number)
{
    OutputChannel channel;
    channel.number = number;
    return channel;
}

OutputChannel fileChannel(int number, int descriptor, std::string name)
{
    OutputChannel channel;
    channel.number = number;
    channel.target = ChannelTarget::file;
    channel.descriptor = descriptor;
    channel.name = std::move(name);
    channel.buffer.resize(fileBufferSize);
    return channel;
}

OutputChannel consoleChannelOn(int descriptor, std::string_view lineEnd)
{
    OutputChannel channel;
    channel.target = ChannelTarget::console;
    channel.descriptor = descriptor;
    channel.lineEnd = lineEnd;
    return channel;
}

namespace {

// The console shows characters at the cursor and wraps at the last column;
// an item that does not fit in the rest of the line starts a new one, unless
// the cursor is already at column 1.
void writeConsoleItem(OutputChannel& console, std::string_view text)
{
    int left = console.width - console.column + 1;
    if (static_cast<int>(text.size()) > left && console.column != 1) endLine(console);
    for (char c : text) {
        if (console.column > console.width) endLine(console);
        console.bytes.push_back(c);
        ++console.column;
    }
}

// Every refused write of a file channel ends the run here, so that a failure
// while writing has one address, whichever buffer it met.
void endOnRefusal(OutputChannel& channel, int error)
{
    if (error != 0) raiseWriteFailure(channel, error);
}

// A full buffer goes to the writer, which writes it while the next one is
// filled, or is written out here.
void passOnFullBuffer(OutputChannel& channel)
{
    if (!channel.writer) {
        flushChannel(channel);
        return;
    }
    awaitHandedOverBuffer(channel);
    startWrite(*channel.writer, channel.buffer, channel.buffered);
    channel.buffered = 0;
    // The first hand-over gets back no buffer: the second one is made here.
    if (channel.buffer.size() < fileBufferSize) channel.buffer.resize(fileBufferSize);
}

}  // namespace

void writeItem(OutputChannel& channel, std::string_view text)
{
    switch (channel.target) {
    case ChannelTarget::console:
        writeConsoleItem(channel, text);
        return;
    case ChannelTarget::memory:
        channel.bytes.append(text);
        return;
    case ChannelTarget::file:
        // Fill the buffer, write it out whole, go on with the rest.
        while (!text.empty()) {
            const std::size_t part = std::min(text.size(), fileBufferSize - channel.buffered);
            std::copy_n(text.begin(), part, channel.buffer.data() + channel.buffered);
            channel.buffered += part;
            text.remove_prefix(part);
            if (channel.buffered == fileBufferSize) passOnFullBuffer(channel);
        }
        return;
    }
}

void writeNumber(OutputChannel& channel, float value)
{
    // Grids write the same numbers again and again: every row repeats the
    // column positions, and each line of a row repeats the row's position.
    // So a channel keeps the item texts of the values it wrote lately, each
    // in the slot that the bits of its value pick.
    if (channel.recentNumbers.empty()) channel.recentNumbers.resize(std::size_t(1) << recentNumberSlotBits);
    const auto bits = std::bit_cast<std::uint32_t>(value);
    RecentNumber& recent = channel.recentNumbers[(bits * 2654435769u) >> (32 - recentNumberSlotBits)];
    if (recent.length == 0 || recent.bits != bits) {
        char* end = formatNumberText(recent.text, value);
        *end++ = ' ';
        recent.bits = bits;
        recent.length = static_cast<std::uint8_t>(end - recent.text);
    }
    writeString(channel, std::string_view(recent.text, recent.length));
}

void writeInteger(OutputChannel& channel, std::int64_t value)
{
    char text[maxIntegerTextLength + 1];
    char* end = formatIntegerText(text, value);
    *end++ = ' ';
    writeString(channel, std::string_view(text, end - text));
}

void endLine(OutputChannel& channel)
{
    if (channel.target == ChannelTarget::console) {
        channel.bytes.append(channel.lineEnd);
        channel.column = 1;
        flushChannel(channel);
        return;
    }
    writeString(channel, "\r\n");
    if (channel.target != ChannelTarget::file) return;
    // A buffer the writer could not write ends the run at the next line end.
    // So does an ending signal, once the writer is done: a failure of the
    // buffer handed over before the signal came is what the run met first.
    if (channel.writer && (writeFailed(*channel.writer) || endingSignalNoted())) awaitHandedOverBuffer(channel);
    // An ending signal stops the run here, so that every file ends on a whole line.
    endIfSignalled();
}

void flushChannel(OutputChannel& channel)
{
    if (channel.target == ChannelTarget::console) {
        if (channel.descriptor < 0) return;  // kept in `bytes`
        // A refused write means the screen is gone: go on.
        writeAll(channel.descriptor, channel.bytes.data(), channel.bytes.size(), channel.bytesWritten);
        channel.bytes.clear();
        return;
    }
    if (channel.target == ChannelTarget::file) {
        awaitHandedOverBuffer(channel);
        const std::size_t count = channel.buffered;
        channel.buffered = 0;  // written, or dropped with a refused write that ends the run
        if (channel.descriptor < 0) return;
        endOnRefusal(channel, writeAll(channel.descriptor, channel.buffer.data(), count, channel.bytesWritten));
    }
}

void awaitHandedOverBuffer(OutputChannel& channel)
{
    if (channel.writer) endOnRefusal(channel, awaitWrite(*channel.writer, channel.bytesWritten));
}

}  // namespace vexil
