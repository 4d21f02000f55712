#pragma once
// How refusals of the file system become the messages of the fatal report.
//
//   cause (errno)                                    message
//   ENOENT ENOTDIR ELOOP                             "Path not found"
//   ENAMETOOLONG EINVAL EILSEQ, a NUL in the name    "Bad file name"
//   ETXTBSY EBUSY EAGAIN                             "Permission denied"
//   EMFILE ENFILE, and ENOSPC EDQUOT when creating   "Too many files"
//   EIO ENXIO ENODEV                                 "Device I/O error"
//   EACCES EPERM EROFS EISDIR and every other        "Path/File access error"
//
//   while writing: ENOSPC EDQUOT EFBIG               "Disk full"
//                  every other                       "Device I/O error"

#include <source_location>
#include <string_view>

namespace vexil {

struct OutputChannel;

// The message for a file that cannot be created or opened for writing.
std::string_view openFailureMessage(int error);
// The message for a write that the file system refused or cut short.
std::string_view writeFailureMessage(int error);

[[noreturn]] void raiseOpenFailure(int error, std::string_view fileName,
                                   std::source_location where = std::source_location::current());

// Closes the file of `channel` at once, keeping what it took, drops the bytes
// it refused and raises the message for `error`. Writing the rest again when
// the channels are closed at the end would only repeat the failure, or put
// bytes after a gap if space came free meanwhile.
[[noreturn]] void raiseWriteFailure(OutputChannel& channel, int error,
                                    std::source_location where = std::source_location::current());

}  // namespace vexil
