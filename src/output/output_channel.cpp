#include "output/output_channel.h"

#include <cerrno>
#include <unistd.h>

#include "output/file_failure.h"
#include "output/number_text.h"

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
    channel.bytes.reserve(fileBufferSize);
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

void writeItem(OutputChannel& channel, std::string_view text)
{
    if (channel.target == ChannelTarget::console) {
        writeConsoleItem(channel, text);
        return;
    }
    channel.bytes.append(text);
    if (channel.target == ChannelTarget::file && channel.bytes.size() >= fileBufferSize)
        flushChannel(channel);
}

}  // namespace

void writeString(OutputChannel& channel, std::string_view text) { writeItem(channel, text); }

void writeNumber(OutputChannel& channel, float value)
{
    char text[maxNumberTextLength + 1];
    char* end = formatNumberText(text, value);
    *end++ = ' ';
    writeItem(channel, std::string_view(text, end - text));
}

void writeInteger(OutputChannel& channel, std::int64_t value)
{
    char text[maxIntegerTextLength + 1];
    char* end = formatIntegerText(text, value);
    *end++ = ' ';
    writeItem(channel, std::string_view(text, end - text));
}

void endLine(OutputChannel& channel)
{
    if (channel.target == ChannelTarget::console) {
        channel.bytes.append(channel.lineEnd);
        channel.column = 1;
        flushChannel(channel);
        return;
    }
    writeItem(channel, "\r\n");
}

void flushChannel(OutputChannel& channel)
{
    if (channel.target == ChannelTarget::memory || channel.descriptor < 0) return;
    const char* data = channel.bytes.data();
    std::size_t left = channel.bytes.size();
    while (left > 0) {
        ssize_t written = ::write(channel.descriptor, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (channel.target == ChannelTarget::console) break;  // the screen is gone: go on
            int error = written < 0 ? errno : ENOSPC;
            channel.bytes.erase(0, channel.bytes.size() - left);
            raiseWriteFailure(channel, error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
        channel.bytesWritten += static_cast<std::uint64_t>(written);
    }
    channel.bytes.clear();
}
