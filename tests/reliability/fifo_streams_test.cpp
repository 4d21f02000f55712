// A FIFO that is one of the run's own streams and also one of its files:
// `mkfifo x.inc; cat answers > x.inc & vexil < x.inc` with the answers naming
// x, or a log read from a FIFO that is named as a file. Written, the include
// file would go into the run's own input (and a grid larger than the pipe
// would wait there for ever), or the declarations into its log. The run ends
// with "File already open" before any file is opened.

#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

enum class Stream { input, output, error };

struct FifoCase {
    const char* name;
    Stream stream;
    const char* fileOfRun;  // the run's file that is the FIFO
};

void PrintTo(const FifoCase& fifo, std::ostream* out) { *out << fifo.name; }

// Each standard stream as each file of the run.
const FifoCase fifoCases[] = {
    {"InputIsTheIncludeFile", Stream::input, "x.inc"},        {"InputIsTheDeclarationsFile", Stream::input, "x.dec"},
    {"InputIsTheSceneFile", Stream::input, "x.pov"},          {"OutputIsTheIncludeFile", Stream::output, "x.inc"},
    {"OutputIsTheDeclarationsFile", Stream::output, "x.dec"}, {"OutputIsTheSceneFile", Stream::output, "x.pov"},
    {"ErrorIsTheIncludeFile", Stream::error, "x.inc"},        {"ErrorIsTheDeclarationsFile", Stream::error, "x.dec"},
    {"ErrorIsTheSceneFile", Stream::error, "x.pov"},
};

struct FifoStreams : testing::TestWithParam<FifoCase> {};

TEST_P(FifoStreams, AreRefusedBeforeAnyFileIsOpened)
{
    const FifoCase& fifo = GetParam();
    const fs::path directory = freshDirectory("fifo-streams");
    const fs::path path = directory / fifo.fileOfRun;
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const std::string answers = answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", "x"});

    // The other end of the FIFO, opened before the run opens its end (an
    // open of a FIFO waits for the other end): the answers written into it,
    // or what the run writes read from it.
    std::string readFromFifo;
    std::thread otherEnd([&] {
        if (fifo.stream == Stream::input) {
            const int writer = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            if (writer < 0) return;
            if (::write(writer, answers.data(), answers.size()) < 0) readFromFifo = "the answers were not written";
            ::close(writer);
        } else {
            const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (reader >= 0) readFromFifo = readToEnd(reader);
        }
    });
    RunSetup setup;
    setup.directory = directory;
    setup.input = answers;
    setup.errorApart = true;
    setup.limit = std::chrono::seconds(20);
    if (fifo.stream == Stream::input) setup.inputFile = path;
    if (fifo.stream == Stream::output) setup.outputFile = path;
    if (fifo.stream == Stream::error) setup.errorFile = path;
    const ProgramRun run = runProgram(setup);
    otherEnd.join();

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1);
    const std::string& transcript = fifo.stream == Stream::output ? readFromFifo : run.output;
    const std::string& errors = fifo.stream == Stream::error ? readFromFifo : run.error;
    const RunEnding ending = endingOf(transcript + errors);
    EXPECT_EQ(ending.message, "File already open") << ending.why << "\n" << escaped(transcript + errors);
    EXPECT_EQ(errors, "vexil: " + std::string(fifo.fileOfRun) + ": File already open\n");
    for (const char* generated : {"#declare", "camera", "composite"})
        EXPECT_EQ(transcript.find(generated), std::string::npos) << generated << " in " << escaped(transcript);
    // Nothing was opened: the FIFO is the only file there.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{fifo.fileOfRun});
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EachStreamAsEachFile, FifoStreams, testing::ValuesIn(fifoCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
