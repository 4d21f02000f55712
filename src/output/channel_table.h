#pragma once
// The file channels of a run, by number. Opening a channel creates or empties
// its file; closing it writes out everything and releases the file. In memory
// mode (for tests) no file is touched: a closed channel's bytes are kept under
// its file name in `memoryFiles`.
//
// A failure raises the fatal error at the caller's line, so each place that
// opens, reaches or closes a channel reports an address of its own.

#include <cstdint>
#include <map>
#include <optional>
#include <source_location>
#include <string>

#include "output/output_channel.h"

namespace vexil {

// Which file a name denotes: two spellings of a path, or two links to one
// file, have the same identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct ChannelTable {
    bool inMemory = false;
    std::map<std::string, std::string> memoryFiles;
    // Indexed by the channel number itself, 1 to 3; every access checks the number first.
    std::optional<OutputChannel> openChannels[4];
    FileIdentity openFiles[4];  // the file of each open file channel
};

ChannelTable memoryChannelTable();

// Opens channel `number` on `fileName`. "File already open" when that channel
// is open, or when another open channel holds the same file (decided before
// the file is emptied, so the other channel's bytes stay); every refusal of
// the file system ends the run with its message (output/file_failure.h).
void openChannel(ChannelTable& table, int number, const std::string& fileName,
                 std::source_location where = std::source_location::current());

// The open channel `number`; "Bad file name or number" when it is not open.
OutputChannel& channel(ChannelTable& table, int number,
                       std::source_location where = std::source_location::current());

// Writes out what is left of the channel and releases its file, even when
// that last write fails.
void closeChannel(ChannelTable& table, int number,
                  std::source_location where = std::source_location::current());

// Closes every channel still open. Used on every way out of the run, so it
// reports nothing: a channel whose last bytes cannot be written is closed all
// the same and the first failure is returned for the report, if any.
std::optional<std::string> closeAllChannels(ChannelTable& table);

// Whether two names denote one file: by identity when both files exist, by
// their text otherwise (and always by text in memory mode). Opens nothing.
bool namesSameFile(const ChannelTable& table, const std::string& first, const std::string& second);

}  // namespace vexil
