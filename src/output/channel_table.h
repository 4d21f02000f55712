#pragma once
// The file channels of a run, by number. Opening a channel creates or empties
// its file; closing it writes out everything and releases the file. In memory
// mode (for tests) no file is touched: a closed channel's bytes are kept under
// its file name in `memoryFiles`.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "output/output_channel.h"

struct ChannelTable {
    bool inMemory = false;
    std::map<std::string, std::string> memoryFiles;
    std::array<std::optional<OutputChannel>, 4> open;  // indexed by channel number 1 to 3
};

ChannelTable memoryChannelTable();

// Opens channel `number` on `fileName`; "File already open" when another open
// channel holds that file.
void openChannel(ChannelTable& table, int number, const std::string& fileName);

// The open channel `number`; "Bad file name or number" when it is not open.
OutputChannel& channel(ChannelTable& table, int number);

void closeChannel(ChannelTable& table, int number);

// Closes every channel still open. Used on every way out of the run, so it
// reports nothing: a channel whose last bytes cannot be written is closed all
// the same and the first failure is returned for the report, if any.
std::optional<std::string> closeAllChannels(ChannelTable& table);
