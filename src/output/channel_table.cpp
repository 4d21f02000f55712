#include "output/channel_table.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "output/file_failure.h"

namespace vexil {

namespace {

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

bool heldByOtherChannel(const ChannelTable& table, int number, const FileIdentity& file)
{
    for (int other = 1; other <= 3; ++other)
        if (other != number && table.openChannels[other] && table.openFiles[other] == file) return true;
    return false;
}

void openMemoryChannel(ChannelTable& table, int number, const std::string& fileName,
                       std::source_location where)
{
    for (auto& other : table.openChannels)
        if (other && other->name == fileName) raiseFatal("File already open", where);
    OutputChannel opened = memoryChannel(number);
    opened.name = fileName;
    table.memoryFiles[fileName].clear();
    table.openChannels[number] = std::move(opened);
}

// Opens without emptying: whether another channel holds the file is known
// only once it is open, and emptying it then would destroy that channel's bytes.
int openForOutput(const std::string& fileName, std::source_location where)
{
    // The system call would see only the part before a NUL: a different file.
    if (fileName.find('\0') != std::string::npos) raiseFatal("Bad file name", where);
    for (;;) {
        int descriptor = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor >= 0) return descriptor;
        if (errno != EINTR) raiseOpenFailure(errno, where);
        // Opening a pipe waits for its reader; an ending signal stops waiting.
        endIfSignalled(where);
    }
}

[[noreturn]] void abandonOpening(int descriptor, std::string_view message, std::source_location where)
{
    ::close(descriptor);
    raiseFatal(message, where);
}

}  // namespace

ChannelTable memoryChannelTable()
{
    ChannelTable table;
    table.inMemory = true;
    return table;
}

void openChannel(ChannelTable& table, int number, const std::string& fileName, std::source_location where)
{
    if (number < 1 || number > 3) raiseFatal("Bad file name or number", where);
    if (table.openChannels[number]) raiseFatal("File already open", where);
    if (table.inMemory) {
        openMemoryChannel(table, number, fileName, where);
        return;
    }

    // A write beyond the process's file size limit then fails like a full
    // disk and is reported, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    int descriptor = openForOutput(fileName, where);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) abandonOpening(descriptor, openFailureMessage(errno), where);
    FileIdentity file = identityOf(status);
    if (heldByOtherChannel(table, number, file)) abandonOpening(descriptor, "File already open", where);
    // Devices and pipes have no length to cut.
    if (S_ISREG(status.st_mode) && ::ftruncate(descriptor, 0) != 0)
        abandonOpening(descriptor, openFailureMessage(errno), where);

    table.openChannels[number] = fileChannel(number, descriptor, fileName);
    table.openFiles[number] = file;
}

OutputChannel& channel(ChannelTable& table, int number, std::source_location where)
{
    if (number < 1 || number > 3 || !table.openChannels[number]) raiseFatal("Bad file name or number", where);
    return *table.openChannels[number];
}

void closeChannel(ChannelTable& table, int number, std::source_location where)
{
    OutputChannel& closing = channel(table, number, where);
    if (table.inMemory) {
        table.memoryFiles[closing.name] = std::move(closing.bytes);
        table.openChannels[number].reset();
        return;
    }

    std::optional<FatalError> failure;
    try {
        flushChannel(closing);
    } catch (FatalError& refused) {
        failure = std::move(refused);
    }
    // A write that failed has closed the file already (raiseWriteFailure).
    int descriptor = closing.descriptor;
    table.openChannels[number].reset();
    table.openFiles[number] = {};
    // Some file systems report a full disk or a lost device only here.
    if (descriptor >= 0 && ::close(descriptor) != 0 && errno != EINTR && !failure)
        failure = FatalError{std::string(writeFailureMessage(errno)), {}};
    if (failure) {
        failure->location = failureLocation(where.file_name(), where.line());
        throw *failure;
    }
}

std::optional<std::string> closeAllChannels(ChannelTable& table)
{
    std::optional<std::string> firstFailure;
    for (int number = 1; number <= 3; ++number) {
        if (!table.openChannels[number]) continue;
        try {
            closeChannel(table, number);
        } catch (const FatalError& failure) {
            if (!firstFailure) firstFailure = failure.message;
        }
    }
    return firstFailure;
}

bool namesSameFile(const ChannelTable& table, const std::string& first, const std::string& second)
{
    if (first == second) return true;
    if (table.inMemory) return false;
    // A name with a NUL denotes no file; opening it is refused later.
    if (first.find('\0') != std::string::npos || second.find('\0') != std::string::npos) return false;
    struct stat firstStatus {}, secondStatus {};
    if (::stat(first.c_str(), &firstStatus) != 0 || ::stat(second.c_str(), &secondStatus) != 0) return false;
    return identityOf(firstStatus) == identityOf(secondStatus);
}

}  // namespace vexil
