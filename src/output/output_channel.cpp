#include "output/output_channel.h"

#include "base/ending_signals.h"
#include "output/file_failure.h"
#include "output/number_text.h"

#include <bit>
#include <cerrno>
#include <cstring>

#include <unistd.h>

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

// Hands `size` bytes to the descriptor, counting them in bytesWritten; the
// error of a refused write, or 0.
int writeOut(OutputChannel& channel, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(channel.descriptor, data, size);
        // Only a write blocked on a pipe or device that takes nothing is cut
        // short by a signal; once the run is told to end it waits no longer.
        if (written < 0 && errno == EINTR && !endingSignalNoted()) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
        channel.bytesWritten += static_cast<std::uint64_t>(written);
        // A write that stopped short on a full pipe was cut short by a signal,
        // or by the wake-ups after one: writing the rest would wait again.
        if (size > 0 && endingSignalNoted()) return EINTR;
    }
    return 0;
}

// Every byte of a file goes out here, so that a refused write is reported
// from one place, whichever item or flush sent the bytes.
void writeToFile(OutputChannel& channel, std::string_view bytes)
{
    if (int error = writeOut(channel, bytes.data(), bytes.size()); error != 0) raiseWriteFailure(channel, error);
}

}  // namespace

void writeNumberItemAside(OutputChannel& channel, NumberItemText item)
{
    writeItem(channel, std::string_view(item.text, item.length));
}

void writeItem(OutputChannel& channel, std::string_view text)
{
    switch (channel.target) {
    case ChannelTarget::console: writeConsoleItem(channel, text); return;
    case ChannelTarget::memory: channel.bytes.append(text); return;
    case ChannelTarget::file:
        // Fill the buffer, write it out whole, go on with the rest.
        while (!text.empty()) {
            const std::size_t part = std::min(text.size(), fileBufferSize - channel.buffered);
            std::copy_n(text.begin(), part, channel.buffer.data() + channel.buffered);
            channel.buffered += part;
            text.remove_prefix(part);
            if (channel.buffered == fileBufferSize) flushChannel(channel);
        }
        return;
    }
}

// The number text and the blank after it, as writeNumber writes them; the
// text never fills the spare byte, which stays zero.
NumberItemText numberItemText(float value)
{
    NumberItemText item;
    char* end = formatNumberText(item.text, value);
    *end++ = ' ';
    item.length = static_cast<std::uint8_t>(end - item.text);
    return item;
}

const NumberItemText& recentNumberItem(OutputChannel& channel, float value)
{
    // Files write the same numbers again and again: each row's bounding box
    // repeats the grid's sizes, each texture the box's scale. So a channel keeps
    // the item texts of the values it wrote lately, in the slot their bits pick.
    if (channel.recentNumbers.empty()) channel.recentNumbers.resize(std::size_t(1) << recentNumberSlotBits);
    const auto bits = std::bit_cast<std::uint32_t>(value);
    RecentNumber& recent = channel.recentNumbers[(bits * 2654435769u) >> (32 - recentNumberSlotBits)];
    if (recent.item.length == 0 || recent.bits != bits) {
        recent.item = numberItemText(value);
        recent.bits = bits;
    }
    return recent.item;
}

void writeNumber(OutputChannel& channel, float value) { writeNumberItem(channel, recentNumberItem(channel, value)); }

void writeInteger(OutputChannel& channel, std::int64_t value)
{
    char text[maxIntegerTextLength + 1];
    char* end = formatIntegerText(text, value);
    *end++ = ' ';
    writeString(channel, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void endAnyLine(OutputChannel& channel)
{
    if (channel.target == ChannelTarget::console) {
        channel.bytes.append(channel.lineEnd);
        channel.column = 1;
        flushChannel(channel);
        return;
    }
    writeString(channel, "\r\n");
    // An ending signal stops the run here, so that every file ends on a whole line.
    if (channel.target == ChannelTarget::file) endIfSignalled();
}

void flushChannel(OutputChannel& channel)
{
    if (channel.target == ChannelTarget::console) {
        if (channel.descriptor < 0) return;  // kept in `bytes`
        const int error = writeOut(channel, channel.bytes.data(), channel.bytes.size());
        if (channel.refusedError == 0) channel.refusedError = error;  // the screen is gone: go on
        channel.bytes.clear();
        return;
    }
    if (channel.target == ChannelTarget::file) {
        const std::size_t count = channel.buffered;
        channel.buffered = 0;  // written, or dropped with a refused write that ends the run
        if (channel.descriptor < 0) return;
        writeToFile(channel, std::string_view(channel.buffer.data(), count));
    }
}

}  // namespace vexil
