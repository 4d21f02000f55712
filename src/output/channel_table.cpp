#include "output/channel_table.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "output/file_failure.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexil {

namespace {

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

bool openedInThisRun(const ChannelTable& table, const FileIdentity& file)
{
    return std::find(table.filesOfRun.begin(), table.filesOfRun.end(), file) != table.filesOfRun.end();
}

// A terminal, /dev/null and the other character devices take any number of
// writers without harm; every other stream is one file of its own.
bool takesPartInIdentity(const struct stat& status) { return !S_ISCHR(status.st_mode); }

// The files that standard input, output and error are: the answers being
// read, a log being written, regular files or FIFOs. A file of the run that
// is one of them would overwrite the answers or be written into the run's
// own input, or be spliced into the log.
bool isStandardStreamFile(const FileIdentity& file)
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && takesPartInIdentity(status) && identityOf(status) == file) return true;
    }
    return false;
}

// In memory a file is its name, and every name of the run stays in memoryFiles.
void openMemoryChannel(ChannelTable& table, int number, const std::string& fileName, std::source_location where)
{
    if (table.memoryFiles.contains(fileName)) raiseFileFatal("File already open", fileName, where);
    OutputChannel opened = memoryChannel(number);
    opened.name = fileName;
    table.memoryFiles[fileName].clear();
    table.openChannels[number] = std::move(opened);
}

void releaseLockHolders(ChannelTable& table)
{
    for (int holder : table.lockHolders) ::close(holder);
    table.lockHolders.clear();
}

// Opens without emptying: which file the name leads to is known only once it
// is open, and emptying it before would destroy the bytes of a channel that
// had it, or of another run that has it.
int openForOutput(const std::string& fileName, std::source_location where)
{
    // The system call would see only the part before a NUL: a different file.
    if (fileName.find('\0') != std::string::npos) raiseFileFatal("Bad file name", fileName, where);
    for (;;) {
        int descriptor = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor >= 0) return descriptor;
        if (errno != EINTR) raiseOpenFailure(errno, fileName, where);
        // Opening a pipe waits for its reader; an ending signal stops waiting.
        endIfSignalled(where);
    }
}

// Whether this run now holds the file against other runs. A file system that
// has no locks gives none, and the file is written all the same.
bool lockForThisRun(int descriptor) { return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

OutputChannel& openChannelNumbered(ChannelTable& table, int number, std::source_location where)
{
    if (number < 1 || number > 3 || !table.openChannels[number]) raiseFatal("Bad file name or number", where);
    return *table.openChannels[number];
}

// The one place where moving on to another file writes out the file left:
// within one file the large buffer keeps the writes few, and between files
// nothing waits in a buffer while another file may fill the disk.
void writeOutOnSwitch(ChannelTable& table, int number)
{
    const int left = table.lastReached;
    table.lastReached = number;
    if (left != number && left != 0 && table.openChannels[left]) flushChannel(*table.openChannels[left]);
}

// Opening a file empties it, so the bytes still buffered for the files open
// already go out first: when the disk is full, the run stops while the file
// about to be opened (an old scene file of the user's) is still as it was.
void writeOutBeforeOpening(ChannelTable& table)
{
    for (auto& open : table.openChannels)
        if (open) flushChannel(*open);
}

[[noreturn]] void abandonOpening(int descriptor, std::string_view message, const std::string& fileName,
                                 std::source_location where)
{
    ::close(descriptor);
    raiseFileFatal(message, fileName, where);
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

    writeOutBeforeOpening(table);
    int descriptor = openForOutput(fileName, where);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) abandonOpening(descriptor, openFailureMessage(errno), fileName, where);
    FileIdentity file = identityOf(status);
    if (openedInThisRun(table, file) || isStandardStreamFile(file))
        abandonOpening(descriptor, "File already open", fileName, where);
    // Devices and pipes have no bytes to lose and no length to cut; a lock on
    // them (/dev/null) would only stop two runs that share them harmlessly.
    if (S_ISREG(status.st_mode)) {
        if (!lockForThisRun(descriptor)) abandonOpening(descriptor, "Permission denied", fileName, where);
        if (::ftruncate(descriptor, 0) != 0) abandonOpening(descriptor, openFailureMessage(errno), fileName, where);
    }

    table.openChannels[number] = fileChannel(number, descriptor, fileName);
    table.filesOfRun.push_back(file);
}

OutputChannel& channel(ChannelTable& table, int number, std::source_location where)
{
    OutputChannel& reached = openChannelNumbered(table, number, where);
    writeOutOnSwitch(table, number);
    return reached;
}

void closeChannel(ChannelTable& table, int number, std::source_location where)
{
    OutputChannel& closing = openChannelNumbered(table, number, where);
    if (table.inMemory) {
        table.writtenFiles.push_back({closing.name, closing.bytes.size()});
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
    const std::string fileName = closing.name;
    const std::uint64_t bytes = closing.bytesWritten;
    table.openChannels[number].reset();
    // A copy of the descriptor keeps the lock, so another run cannot empty
    // the file while this run goes on; nothing is written through it. With a
    // handle to spare for the copy, the channel's own handle is free again for
    // the next file; without one, the channel's own handle keeps the lock, and
    // the next file finds no handle ("Too many files"). Only a regular file is
    // locked: a copy of a pipe's end would keep its reader waiting for the end
    // of the file.
    struct stat status {};
    if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        int holder = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (holder < 0) {  // the channel's own handle, not closed below
            holder = descriptor;
            descriptor = -1;
        }
        table.lockHolders.push_back(holder);
    }
    // Some file systems report a full disk or a lost device only here.
    if (descriptor >= 0 && ::close(descriptor) != 0 && errno != EINTR && !failure)
        failure = FatalError{std::string(writeFailureMessage(errno)), {}, fileName};
    if (failure) {
        failure->location = failureLocation(where.file_name(), where.line());
        throw *failure;
    }
    table.writtenFiles.push_back({fileName, bytes});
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
    releaseLockHolders(table);
    return firstFailure;
}

bool namesStandardStream(const ChannelTable& table, const std::string& name)
{
    if (table.inMemory || name.find('\0') != std::string::npos) return false;
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0 && takesPartInIdentity(status) &&
           isStandardStreamFile(identityOf(status));
}

bool namesSameFile(const ChannelTable& table, const std::string& first, const std::string& second)
{
    if (first == second) return true;
    if (table.inMemory) return false;
    // A name with a NUL denotes no file; opening it is refused later.
    if (first.find('\0') != std::string::npos || second.find('\0') != std::string::npos) return false;
    struct stat firstStatus {
    }, secondStatus{};
    if (::stat(first.c_str(), &firstStatus) != 0 || ::stat(second.c_str(), &secondStatus) != 0) return false;
    return identityOf(firstStatus) == identityOf(secondStatus);
}

}  // namespace vexil
