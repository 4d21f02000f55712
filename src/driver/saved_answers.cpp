#include "driver/saved_answers.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "output/file_failure.h"

#include <cerrno>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexil {

namespace {

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Writes every byte, going on after an interruption unless an ending signal
// came; the errno of a refusal otherwise, 0 when all is written.
int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR && !endingSignalNoted()) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A pipe or a device: written where it is, as the run's files are.
void writeInPlace(const std::string& answersFile, std::string_view bytes)
{
    int descriptor;
    while ((descriptor = ::open(answersFile.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC)) < 0) {
        if (errno != EINTR) raiseOpenFailure(errno, answersFile);
        endIfSignalled();  // opening a pipe waits for its reader
    }
    const int error = writeAll(descriptor, bytes);
    ::close(descriptor);
    endIfSignalled();
    if (error != 0) raiseFileFatal(writeFailureMessage(error), answersFile);
}

// The permissions of a new file: what the umask leaves of rw for everyone.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file beside `target`, written and flushed to the disk, and
// then renamed over it; removed on every failure.
FileIdentity replaceWhole(const std::string& answersFile, const std::filesystem::path& target, std::string_view bytes,
                          mode_t mode)
{
    const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (directory / ".vexil-XXXXXX").string();
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) raiseOpenFailure(errno, answersFile);
    auto abandon = [&](std::string_view message) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        endIfSignalled();
        raiseFileFatal(message, answersFile);
    };
    int error = writeAll(descriptor, bytes);
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    if (error != 0) abandon(writeFailureMessage(error));
    struct stat status {};
    if (::fchmod(descriptor, mode) != 0 || ::fstat(descriptor, &status) != 0) abandon(openFailureMessage(errno));
    if (::rename(temporary.c_str(), target.c_str()) != 0) abandon(openFailureMessage(errno));
    ::close(descriptor);
    return identityOf(status);
}

}  // namespace

void saveAnswers(ChannelTable& channels, const std::string& answersFile, const std::vector<std::string>& answerLines)
{
    std::string bytes;
    for (const std::string& line : answerLines) bytes += line + '\n';
    channels.writtenFiles.push_back({answersFile, bytes.size()});
    if (channels.inMemory) {
        channels.memoryFiles[answersFile] = bytes;
        return;
    }

    struct stat status {};
    const bool exists = ::stat(answersFile.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        writeInPlace(answersFile, bytes);
        channels.filesOfRun.push_back(identityOf(status));
        return;
    }
    std::filesystem::path target = answersFile;
    std::error_code unresolved;
    if (exists && std::filesystem::is_symlink(target, unresolved))
        target = std::filesystem::canonical(target, unresolved);
    if (unresolved) raiseOpenFailure(unresolved.value(), answersFile);
    const mode_t mode = exists ? status.st_mode & 07777 : newFileMode();
    channels.filesOfRun.push_back(replaceWhole(answersFile, target, bytes, mode));
}

}  // namespace vexil
