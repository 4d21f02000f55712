#include "output/channel_table.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "console/fatal_error.h"
#include "output/file_failure.h"

ChannelTable memoryChannelTable()
{
    ChannelTable table;
    table.inMemory = true;
    return table;
}

void openChannel(ChannelTable& table, int number, const std::string& fileName)
{
    for (auto& other : table.open)
        if (other && other->name == fileName) raiseFatal("File already open");
    if (table.inMemory) {
        OutputChannel opened = memoryChannel(number);
        opened.name = fileName;
        table.memoryFiles[fileName].clear();
        table.open[number] = std::move(opened);
        return;
    }
    int descriptor = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) raiseOpenFailure(errno);
    table.open[number] = fileChannel(number, descriptor, fileName);
}

OutputChannel& channel(ChannelTable& table, int number)
{
    if (number < 1 || number > 3 || !table.open[number]) raiseFatal("Bad file name or number");
    return *table.open[number];
}

void closeChannel(ChannelTable& table, int number)
{
    OutputChannel& closing = channel(table, number);
    if (table.inMemory) {
        table.memoryFiles[closing.name] = std::move(closing.bytes);
        table.open[number].reset();
        return;
    }
    // Released even when the last write fails, so the failure report finds it closed.
    struct Release {
        ChannelTable& table;
        int number;
        ~Release()
        {
            ::close(table.open[number]->descriptor);
            table.open[number].reset();
        }
    } release{table, number};
    flushChannel(closing);
}

std::optional<std::string> closeAllChannels(ChannelTable& table)
{
    std::optional<std::string> firstFailure;
    for (int number = 1; number <= 3; ++number) {
        if (!table.open[number]) continue;
        try {
            closeChannel(table, number);
        } catch (const FatalError& failure) {
            if (!firstFailure) firstFailure = failure.message;
        }
    }
    return firstFailure;
}
