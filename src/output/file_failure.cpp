#include "output/file_failure.h"

#include <cerrno>

#include "console/fatal_error.h"

std::string_view openFailureMessage(int error)
{
    switch (error) {
    case ENOENT: case ENOTDIR: return "Path not found";
    case EMFILE: case ENFILE: return "Too many files";
    case ENAMETOOLONG: return "Bad file name";
    default: return "Path/File access error";
    }
}

std::string_view writeFailureMessage(int error)
{
    switch (error) {
    case ENOSPC: case EDQUOT: case EFBIG: return "Disk full";
    default: return "Device I/O error";
    }
}

void raiseOpenFailure(int error) { raiseFatal(openFailureMessage(error)); }
void raiseWriteFailure(int error) { raiseFatal(writeFailureMessage(error)); }
