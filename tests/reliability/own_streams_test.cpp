// The run's own input and output among the names of its files: the answer
// file it reads, the log its console goes to, the file its errors go to,
// each by the same name as one of its files or through a link such as
// /dev/stdout. Writing that file would overwrite the answers being read, or
// splice a generated file into the log; the run ends with "File already
// open" before any file is opened, and the stream's file keeps its bytes.

#include "base/fatal_error.h"
#include "output/channel_table.h"
#include "reliability/in_memory_run.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> tileAnswers = {"b", "2", "1", ".1", "3", "2", ".05", "", "x"};

enum class Stream { input, output, error };

struct StreamCase {
    const char* name;
    Stream stream;
    const char* fileOfRun;  // the run's file that is the stream
    bool throughLink;       // a link to /dev/stdin, /dev/stdout or /dev/stderr, the stream's file elsewhere
};

void PrintTo(const StreamCase& stream, std::ostream* out) { *out << stream.name; }

// One of each stream, as each of the three files.
const StreamCase streamCases[] = {
    {"InputFileIsTheIncludeFile", Stream::input, "x.inc", false},
    {"OutputFileIsTheDeclarationsFile", Stream::output, "x.dec", false},
    {"ErrorFileIsTheSceneFile", Stream::error, "x.pov", false},
    {"IncludeFileLinksToTheInput", Stream::input, "x.inc", true},
    {"DeclarationsFileLinksToTheOutput", Stream::output, "x.dec", true},
    {"SceneFileLinksToTheError", Stream::error, "x.pov", true},
};

const char* deviceOf(Stream stream)
{
    switch (stream) {
    case Stream::input: return "/dev/stdin";
    case Stream::output: return "/dev/stdout";
    case Stream::error: return "/dev/stderr";
    }
    return "";
}

struct OwnStreams : testing::TestWithParam<StreamCase> {};

TEST_P(OwnStreams, AreRefusedBeforeAnyFileIsEmptied)
{
    const StreamCase& own = GetParam();
    const fs::path directory = freshDirectory("own-streams"), elsewhere = freshDirectory("own-streams-elsewhere");
    const fs::path streamFile = own.throughLink ? elsewhere / "stream" : directory / own.fileOfRun;
    if (own.throughLink) fs::create_symlink(deviceOf(own.stream), directory / own.fileOfRun);

    const std::string answers = answerFile(tileAnswers);
    if (own.stream == Stream::input) std::ofstream(streamFile, std::ios::binary) << answers;
    RunSetup setup;
    setup.directory = directory;
    setup.input = answers;
    if (own.stream == Stream::input) setup.inputFile = streamFile;
    if (own.stream == Stream::output) setup.outputFile = streamFile;
    if (own.stream == Stream::error) setup.errorFile = streamFile;
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);

    ASSERT_FALSE(run.timedOut);
    const std::string after = readFile(streamFile);
    const std::string& console = own.stream == Stream::output ? after : run.output;
    RunEnding ending = endingOf(console);
    EXPECT_EQ(ending.message, "File already open") << ending.why << "\n" << escaped(console);
    if (own.stream == Stream::input) {
        EXPECT_EQ(after, answers) << "the answers were overwritten";
    }
    // Standard error names the file refused, also when it is that file.
    const std::string errorLine = "vexil: " + std::string(own.fileOfRun) + ": File already open\n";
    EXPECT_EQ(own.stream == Stream::error ? after : run.error, errorLine);
    // The log and the error file hold only what the program showed, none of the generated lines.
    for (const char* generated : {"#declare", "camera", "composite"})
        EXPECT_EQ(after.find(generated), std::string::npos) << generated << " in " << escaped(after);
    for (const char* name : {"x.inc", "x.dec", "x.pov"}) {
        SCOPED_TRACE(name);
        const fs::path path = directory / name;
        if (name != std::string(own.fileOfRun)) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "a file was opened before the refusal";
        } else if (own.throughLink) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
        }
    }
    fs::remove_all(directory);
    fs::remove_all(elsewhere);
}

// A run started with some of its standard streams closed (<&-, >&-, 2>&-).
// Its files must not take their numbers: the console, the report's line or
// the warning would then write into a file, or a file would be refused as
// one of the run's own streams. The name S gives standard error a warning to
// write; without standard input the dialogue ends at once, and no file is
// made.
struct ClosedCase {
    const char* name;
    bool input, output, error;  // closed at the start
};

void PrintTo(const ClosedCase& closed, std::ostream* out) { *out << closed.name; }

const ClosedCase closedCases[] = {
    {"ErrorClosed", false, false, true},         {"OutputAndErrorClosed", false, true, true},
    {"InputClosed", true, false, false},         {"InputAndErrorClosed", true, false, true},
    {"InputAndOutputClosed", true, true, false}, {"AllClosed", true, true, true},
};

struct ClosedStreams : testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedStreams, GiveNoFileOfTheRunTheirNumbers)
{
    const ClosedCase& closed = GetParam();
    const std::string answers = answerFile({"b", "2", "1", ".1", "3", "2", ".05", "S", "x"});
    RunSetup setup;
    setup.directory = freshDirectory("closed-streams");
    setup.input = answers;
    setup.inputClosed = closed.input;
    setup.console = closed.output ? ConsoleOutput::closed : ConsoleOutput::captured;
    setup.errorClosed = closed.error;
    setup.errorApart = !closed.error;
    ProgramRun run = runProgram(setup);

    ASSERT_FALSE(run.timedOut);
    // Without standard output the files are written, but the transcript is lost: no success either.
    EXPECT_EQ(run.exitStatus, closed.input || closed.output ? 1 : 0) << run.output;
    const FileList expected = closed.input ? FileList{} : [&] {
        const InMemoryRun inMemory = runInMemory(answers, TimeOfDay{});
        return FileList(inMemory.files.begin(), inMemory.files.end());
    }();
    EXPECT_EQ(differences(filesIn(setup.directory), expected), std::vector<std::string>{});
    const std::string errorLine = closed.input ? "vexil: Input past end of file\n"
                                               : "vexil: warning: object name \"S\" makes S1, which the "
                                                 "declarations file already declares\n";
    if (!closed.output) {
        const RunEnding ending = endingOf(run.output + (closed.error ? errorLine : run.error));
        EXPECT_EQ(ending.ending, closed.input ? Ending::report : Ending::banner) << ending.why << "\n" << run.output;
        if (closed.input) {
            EXPECT_EQ(ending.message, "Input past end of file");
        }
    }
    if (!closed.error) {
        EXPECT_EQ(run.error, errorLine);
    }
    fs::remove_all(setup.directory);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, ClosedStreams, testing::ValuesIn(closedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same file reached at the open itself, as when a name is changed to
// lead to the log after the names were looked at: refused before it is
// emptied. In a child, whose standard output can be made a file.
TEST(OwnStreamsDeathTest, TheOpenRefusesTheLogBeforeEmptyingIt)
{
    const fs::path log = freshDirectory("own-streams-open") / "log";
    EXPECT_EXIT(
        {
            {
                std::ofstream(log, std::ios::binary) << "the log so far\n";
            }
            const int descriptor = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (descriptor < 0 || ::dup2(descriptor, 1) != 1) std::_Exit(1);
            ChannelTable table;
            std::string message;
            try {
                openChannel(table, 1, log.string());
            } catch (const FatalError& failure) {
                message = failure.message;
            }
            if (message != "File already open") std::_Exit(2);
            if (readFile(log) != "the log so far\n") std::_Exit(3);
            if (!table.filesOfRun.empty()) std::_Exit(4);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    fs::remove_all(log.parent_path());
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, OwnStreams, testing::ValuesIn(streamCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
