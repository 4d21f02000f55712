#pragma once
// The file channels of a run, by number. Opening a channel creates or empties
// its file; closing it writes out everything and releases the file. In memory
// mode (for tests) no file is touched: a closed channel's bytes are kept under
// its file name in `memoryFiles`.
//
// A run writes each of its files once. A file that one channel of the run has
// opened is never opened by another, whatever name leads to it, and another
// run cannot empty it while this one goes on: each regular file is locked
// (flock, exclusive) before it is emptied, and the lock is held until the run
// ends, also after the channel is closed.
//
// A failure raises the fatal error at the caller's line, so each place that
// opens, reaches or closes a channel reports an address of its own.

#include "output/output_channel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace vexil {

// Which file a name denotes: two spellings of a path, or two links to one
// file, have the same identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// A file that a channel wrote and closed, with the bytes it took.
struct WrittenFile {
    std::string name;
    std::uint64_t bytes = 0;
};

struct ChannelTable {
    bool inMemory = false;
    std::map<std::string, std::string> memoryFiles;  // memory: every file of the run
    // Indexed by the channel number itself, 1 to 3; every access checks the number first.
    std::optional<OutputChannel> openChannels[4];
    std::vector<FileIdentity> filesOfRun;   // every file a channel opened, closed ones too
    std::vector<int> lockHolders;           // descriptors keeping the locks of closed files
    std::vector<WrittenFile> writtenFiles;  // every file closed without a failure, in the order closed
    int lastReached = 0;                    // the channel written last, 0 before any
};

ChannelTable memoryChannelTable();

// Opens channel `number` on `fileName`. "File already open" when that channel
// is open, or when the file is one that a channel of this run has opened
// before, open or closed, or the file or FIFO on standard input, output or
// error (decided by identity once it is open, before it is emptied, so the
// other channel's bytes, the answers or the log stay); "Permission denied" when
// another run holds its lock; every refusal of the file system ends the run
// with its message (output/file_failure.h).
void openChannel(ChannelTable& table, int number, const std::string& fileName,
                 std::source_location where = std::source_location::current());

// The open channel `number`, to be written; "Bad file name or number" when it
// is not open. Reaching a channel other than the one reached last writes out
// the buffer of that last one first (writeOutOnSwitch), so a failure in a
// later file never costs an earlier one the bytes written to it. So each
// stage of a generator reaches the channel it writes here, as it begins,
// rather than keeping a reference from an earlier stage.
OutputChannel& channel(ChannelTable& table, int number, std::source_location where = std::source_location::current());

// Writes out what is left of the channel and releases its file, even when
// that last write fails.
void closeChannel(ChannelTable& table, int number, std::source_location where = std::source_location::current());

// Closes every channel still open and gives up the locks of the run's files.
// Used on every way out of the run, so it reports nothing: a channel whose
// last bytes cannot be written is closed all the same and the first failure
// is returned for the report, if any.
std::optional<std::string> closeAllChannels(ChannelTable& table);

// Whether `name` denotes the file on standard input, output or error (a
// regular file, a FIFO: any stream but a terminal or another character
// device), by identity, through any link (/dev/stdout); never in memory
// mode. Opens nothing.
bool namesStandardStream(const ChannelTable& table, const std::string& name);

// Whether two names denote one file: by identity when both files exist, by
// their text otherwise (and always by text in memory mode). Opens nothing.
bool namesSameFile(const ChannelTable& table, const std::string& first, const std::string& second);

}  // namespace vexil
