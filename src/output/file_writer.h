#pragma once
// A thread that writes a file channel's full buffers, so that the channel
// fills its next buffer while the kernel copies the last one into the file.
//
// The writer holds one buffer at a time. Before a channel hands it another,
// the channel waits until the one in hand is written and takes that one back
// to fill: a channel has two buffers, however large its file.
//
// The thread blocks every signal, so an ending signal is always noted by the
// thread that formats, where the run looks for it. Only regular files get a
// writer: a write to a regular file always comes back, so the writer never
// has to be woken. A pipe or a device, which may take nothing for ever, is
// written by the channel itself, where an ending signal cuts the write short.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexil {

struct FileWriter;

// Waits for the write in hand, then ends the thread.
struct FileWriterStop {
    void operator()(FileWriter* writer) const;
};
using FileWriterHandle = std::unique_ptr<FileWriter, FileWriterStop>;

// Hands `size` bytes to the descriptor, adding what it took to `written`;
// the error of a refused write, or 0.
int writeAll(int descriptor, const char* data, std::size_t size, std::uint64_t& written);

// A writer on `descriptor`, or none when no thread can be started.
FileWriterHandle startFileWriter(int descriptor);

// Waits until the buffer in hand, if any, is written; adds the bytes the file
// took to `written` and returns the error of a refused write, or 0.
int awaitWrite(FileWriter& writer, std::uint64_t& written);

// Gives the first `count` bytes of `buffer` to the writer, which must have
// been awaited, and puts the writer's spare buffer (empty the first time)
// in its place.
void startWrite(FileWriter& writer, std::vector<char>& buffer, std::size_t count);

// Whether the last write was refused; does not wait.
bool writeFailed(const FileWriter& writer);

}  // namespace vexil
