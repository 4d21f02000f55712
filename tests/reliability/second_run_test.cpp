// Two runs of the built program writing the same names at the same time. The
// first holds its files until it ends; the second, started meanwhile, stops
// with "Permission denied" before it empties any of them, and the first run's
// files come out whole.
//
// The first run is made to wait at one of its files, a FIFO that the test
// reads only once the second run has ended, so the two always overlap.

#include "reliability/in_memory_run.h"
#include "reliability/process_watch.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"
#include "tiles/typical_floor.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> tileAnswers(const std::string& across, const std::string& fileName)
{
    return {"b", "2", "1", ".1", across, across, ".05", "", fileName};
}

// Whether some process holds an exclusive flock on `path`. Read from the
// kernel's table of locks, so that looking takes no lock of its own.
bool flockHeld(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", major(status.st_dev), minor(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find(" FLOCK ") != std::string::npos && line.find(" WRITE ") != std::string::npos &&
            line.find(std::string(" ") + file + " ") != std::string::npos)
            return true;
    return false;
}

// Reads the FIFO to its end once the first run writes it, and lets that run
// finish; the bytes it wrote there.
std::string readFifoUntilRunEnds(const fs::path& fifo, std::future<ProgramRun>& run)
{
    std::string bytes;
    std::thread reader([&] {
        int end = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        if (end < 0) return;
        bytes = readToEnd(end);
    });
    run.wait();
    // A run that never opened the FIFO leaves the reader waiting for a writer.
    int unblock = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (unblock >= 0) ::close(unblock);
    reader.join();
    return bytes;
}

struct SecondRunCase {
    const char* what;
    const char* waitsAt;  // the FIFO at which the first run waits
};

void PrintTo(const SecondRunCase& second, std::ostream* out) { *out << second.what; }

const SecondRunCase secondRunCases[] = {
    // Channel 1 is open with its header in the buffer while channel 2 is opened.
    {"while_the_first_writes_its_include_file", "x.dec"},
    // Both are closed, and the run goes on to the scene file.
    {"after_the_first_has_closed_its_include_file", "x.pov"},
};

struct SecondRun : testing::TestWithParam<SecondRunCase> {};

TEST_P(SecondRun, IsRefusedBeforeItEmptiesAFileOfTheFirst)
{
    const SecondRunCase& second = GetParam();
    fs::path shared = freshDirectory("first-run"), elsewhere = freshDirectory("second-run");
    fs::path fifo = shared / second.waitsAt;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    RunSetup first;
    first.input = answerFile(tileAnswers("300", "x"));
    first.directory = shared;
    InMemoryRun expected = runInMemory(first.input, TimeOfDay{});
    std::future<ProgramRun> firstRun = std::async(std::launch::async, runProgram, first);
    const std::size_t wholeInclude = expected.files.at("x.inc").size();
    bool overlapping = waitUntil([&] {
        if (!flockHeld(shared / "x.inc")) return false;
        if (second.waitsAt == std::string("x.pov")) return fs::file_size(shared / "x.inc") == wholeInclude;
        return true;
    });

    ProgramRun secondRun;
    if (overlapping) {
        RunSetup setup;
        setup.input = answerFile(tileAnswers("100", (shared / "x").string()));
        setup.directory = elsewhere;
        secondRun = runProgram(setup);
    }
    std::string fifoBytes = readFifoUntilRunEnds(fifo, firstRun);
    ProgramRun firstEnded = firstRun.get();

    ASSERT_TRUE(overlapping) << "the first run never held its include file locked";
    ASSERT_FALSE(secondRun.timedOut);
    EXPECT_EQ(secondRun.exitStatus, 1);
    EXPECT_EQ(endingOf(secondRun.output).message, "Permission denied") << secondRun.output;
    EXPECT_TRUE(fs::is_empty(elsewhere));

    ASSERT_FALSE(firstEnded.timedOut);
    EXPECT_EQ(endingOf(firstEnded.output).ending, Ending::banner) << firstEnded.output;
    for (const char* name : {"x.inc", "x.dec", "x.pov"}) {
        SCOPED_TRACE(name);
        const std::string& bytes = expected.files.at(name);
        if (name == std::string(second.waitsAt)) {
            EXPECT_EQ(fifoBytes, bytes);
        } else {
            std::string written = readFile(shared / name);
            EXPECT_EQ(written.size(), bytes.size());
            EXPECT_TRUE(written == bytes) << "the first run's file is not what it wrote";
        }
    }
    // The declarations do not depend on the counts: those of the typical floor, worked out by hand.
    const std::string handWorked = crLfText(typicalFloorDeclarationLinesFor("x.inc"));
    EXPECT_EQ(second.waitsAt == std::string("x.dec") ? fifoBytes : readFile(shared / "x.dec"), handWorked);
    fs::remove_all(shared);
    fs::remove_all(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, SecondRun, testing::ValuesIn(secondRunCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

}  // namespace vexil
