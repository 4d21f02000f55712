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
// collected in a large buffer and handed to the file in few writes. A memory
// channel keeps every byte in `bytes`, so generators can be tested without
// files. The console channel tracks the cursor column of an 80-column screen.

#include <cstdint>
#include <string>
#include <string_view>

enum class ChannelTarget { memory, file, console };

struct OutputChannel {
    int number = 0;                 // 1 to 3 for a file channel, 0 for the console
    ChannelTarget target = ChannelTarget::memory;
    int descriptor = -1;            // the file or terminal written to
    std::string name;               // the file name the channel was opened on
    std::string bytes;              // memory: everything written; file: not yet written out
    std::uint64_t bytesWritten = 0; // file: bytes already handed to the file
    int column = 1;                 // console: where the next character appears
    int width = 80;                 // console: the screen's columns
    std::string_view lineEnd = "\r\n";
};

inline constexpr std::size_t fileBufferSize = std::size_t(1) << 20;

OutputChannel memoryChannel(int number = 0);
OutputChannel fileChannel(int number, int descriptor, std::string name);
OutputChannel consoleChannelOn(int descriptor, std::string_view lineEnd);

void writeString(OutputChannel& channel, std::string_view text);
void writeNumber(OutputChannel& channel, float value);
void writeInteger(OutputChannel& channel, std::int64_t value);
void endLine(OutputChannel& channel);

// Hands the buffered bytes of a file or console channel to its descriptor.
// A refused write of a file channel ends the run through raiseWriteFailure;
// console write errors are ignored, so a vanished screen never stops the files.
void flushChannel(OutputChannel& channel);
