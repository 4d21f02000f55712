#include "output/file_failure.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace vexil {

namespace {

struct Cause {
    int error;
    const char* message;
};

// The causes that real files give rise to are also met in the channel tests;
// this table holds every cause, the ones no test can bring about included.
TEST(FileFailure, OpeningRefusalsGiveTheMessageOfTheirCause)
{
    const Cause causes[] = {
        {ENOENT, "Path not found"},         {ENOTDIR, "Path not found"},        {ELOOP, "Path not found"},
        {ENAMETOOLONG, "Bad file name"},    {EINVAL, "Bad file name"},          {EILSEQ, "Bad file name"},
        {ETXTBSY, "Permission denied"},     {EBUSY, "Permission denied"},       {EAGAIN, "Permission denied"},
        {EMFILE, "Too many files"},         {ENFILE, "Too many files"},         {ENOSPC, "Too many files"},
        {EDQUOT, "Too many files"},  // no room for one more entry
        {EIO, "Device I/O error"},          {ENXIO, "Device I/O error"},        {ENODEV, "Device I/O error"},
        {EACCES, "Path/File access error"}, {EPERM, "Path/File access error"},  {EROFS, "Path/File access error"},
        {EISDIR, "Path/File access error"}, {ENOMEM, "Path/File access error"},
    };
    for (const auto& cause : causes)
        EXPECT_EQ(openFailureMessage(cause.error), cause.message) << std::strerror(cause.error);
}

TEST(FileFailure, WriteRefusalsAreDiskFullOrDeviceErrors)
{
    const Cause causes[] = {
        {ENOSPC, "Disk full"},     {EDQUOT, "Disk full"},       {EFBIG, "Disk full"},
        {EIO, "Device I/O error"}, {EPIPE, "Device I/O error"}, {ENXIO, "Device I/O error"},
    };
    for (const auto& cause : causes)
        EXPECT_EQ(writeFailureMessage(cause.error), cause.message) << std::strerror(cause.error);
}

}  // namespace

}  // namespace vexil
