#include "output/file_failure.h"

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "output/output_channel.h"

#include <cerrno>

#include <unistd.h>

namespace vexil {

std::string_view openFailureMessage(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP: return "Path not found";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return "Bad file name";
    // Held by another program: a running executable, a busy device, a lease.
    case ETXTBSY:
    case EBUSY:
    case EAGAIN: return "Permission denied";
    // No handle left, or no room for one more entry in the directory.
    case EMFILE:
    case ENFILE:
    case ENOSPC:
    case EDQUOT: return "Too many files";
    case EIO:
    case ENXIO:
    case ENODEV: return "Device I/O error";
    default: return "Path/File access error";
    }
}

std::string_view writeFailureMessage(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "Disk full";
    default: return "Device I/O error";
    }
}

void raiseOpenFailure(int error, std::string_view fileName, std::source_location where)
{
    raiseFileFatal(openFailureMessage(error), fileName, where);
}

void raiseWriteFailure(OutputChannel& channel, int error, std::source_location where)
{
    if (channel.descriptor >= 0) ::close(channel.descriptor);
    channel.descriptor = -1;
    channel.bytes.clear();
    if (error == EINTR) raiseEndingSignal(where);  // a blocked write given up for an ending signal
    raiseFileFatal(writeFailureMessage(error), channel.name, where);
}

}  // namespace vexil
