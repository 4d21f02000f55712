// A run started with only five descriptors (prlimit --nofile=5): the three
// standard streams and the two channels open at once take them all, so no
// spare one is left to hold the lock of the include file once it is
// finished. The run must keep that lock all the same while it goes on, and
// stop with "Too many files" where it cannot have the scene file's
// descriptor, rather than leave its finished file to be emptied by another
// run.
//
// The first run is made to wait after its include file is finished: its
// declarations file is a FIFO that the test reads only once a second run,
// which writes the same include file through a link, has ended.

#include "reliability/in_memory_run.h"
#include "reliability/process_watch.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

// 216 boxes with random textures, some 80 KB of them: more than a pipe takes.
const std::vector<std::string> boxAnswers = {"a", "r", "1", "1", "1", ".1", "6", "6", "6", ".1", "y", "", "x"};

TEST(LockUnderADescriptorLimit, AFinishedIncludeFileStaysLockedWhileTheRunGoesOn)
{
    const fs::path shared = freshDirectory("lock-limit"), elsewhere = freshDirectory("lock-limit-second");
    const fs::path fifo = shared / "x.dec";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const std::string include = runInMemory(answerFile(boxAnswers), TimeOfDay{}).files.at("x.inc");
    // The second run's include file is the first run's, through a link.
    fs::create_symlink(shared / "x.inc", elsewhere / "y.inc");

    RunSetup first;
    first.directory = shared;
    first.input = answerFile(boxAnswers);
    first.fileLimit = 5;
    first.limit = std::chrono::seconds(40);
    bool finishedAndWaiting = false;
    ProgramRun second;
    std::string declarations;
    first.duringRun = [&](pid_t run) {
        finishedAndWaiting = waitUntil([&] {
            std::error_code error;
            return waitsInPipeWrite(run) && fs::file_size(shared / "x.inc", error) == include.size();
        });
        if (finishedAndWaiting) {
            RunSetup setup;
            setup.directory = elsewhere;
            setup.input = answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", "y"});
            second = runProgram(setup);
        }
        // Read until the first run closes its end: in waits, not in tries that find the pipe empty.
        ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
        declarations = readToEnd(reader);
    };
    ProgramRun firstRun = runProgram(first);

    ASSERT_TRUE(finishedAndWaiting) << "the first run never waited with its include file finished:\n"
                                    << firstRun.output;
    ASSERT_FALSE(second.timedOut);
    EXPECT_EQ(endingOf(second.output).message, "Permission denied") << second.output;
    EXPECT_TRUE(readFile(shared / "x.inc") == include) << "the finished include file was emptied";
    EXPECT_FALSE(fs::exists(elsewhere / "y.dec")) << "the second run went on";

    ASSERT_FALSE(firstRun.timedOut);
    EXPECT_EQ(endingOf(firstRun.output).message, "Too many files") << firstRun.output;
    EXPECT_FALSE(fs::exists(shared / "x.pov"));
    EXPECT_TRUE(declarations.ends_with("\r\n")) << "the declarations were not written out to their last line";
    fs::remove_all(shared);
    fs::remove_all(elsewhere);
}

}  // namespace

}  // namespace vexil
