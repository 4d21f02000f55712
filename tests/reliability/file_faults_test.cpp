// The built program meeting file failures, end to end: each run must show
// its one report, exit with status 1, and leave every file that was written
// before the failure whole (byte for byte what the same answers write in
// memory) and the file it failed on as far as it got.

#include "reliability/in_memory_run.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"
#include "tiles/typical_floor.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> floorAnswers = {"b", "2", "1", ".1", "3", "2", ".05", "", "floor"};
// In box arrays mode the declarations file stays open to the very end.
const std::vector<std::string> boxAnswers = {"a", "r", "1", "1", "1", ".1", "2", "2", "2", ".1", "n", "", "floor"};

struct FileFault {
    const char* what;
    std::vector<std::string> answers;
    std::function<void(const fs::path&)> prepare;  // what stands in the directory before the run
    const char* message;
    std::vector<std::string> wholeFiles;  // written out in full before the failure
    std::vector<std::string> emptyFiles;  // created, then the failure came before any byte
};

void PrintTo(const FileFault& fault, std::ostream* out) { *out << fault.what; }

auto directoryNamed(const char* name)
{
    return [name](const fs::path& directory) { fs::create_directory(directory / name); };
}

auto fullDiskAt(const char* name)
{
    return [name](const fs::path& directory) { fs::create_symlink("/dev/full", directory / name); };
}

// The cases that tests/driver/file_fault_run_test.cpp leaves out: a failure
// while the other channel is open, whose file the report must close whole or
// leave as it was created.
const FileFault fileFaults[] = {
    {"a directory in place of the include file",
     floorAnswers,
     directoryNamed("floor.inc"),
     "Path/File access error",
     {},
     {}},
    {"a directory in place of the declarations file",
     floorAnswers,
     directoryNamed("floor.dec"),
     "Path/File access error",
     {},
     {"floor.inc"}},
    {"a directory in place of a box array's declarations file",
     boxAnswers,
     directoryNamed("floor.dec"),
     "Path/File access error",
     {},
     {"floor.inc"}},
    // The header is written out as the run moves on to the declarations, and
    // the failure ends the run there: the declarations file is left as created.
    {"a full disk under the include file", floorAnswers, fullDiskAt("floor.inc"), "Disk full", {}, {"floor.dec"}},
    {"a full disk under a box array's include file",
     boxAnswers,
     fullDiskAt("floor.inc"),
     "Disk full",
     {},
     {"floor.dec"}},
    {"a full disk under a box array's scene file",
     boxAnswers,
     fullDiskAt("floor.pov"),
     "Disk full",
     {"floor.inc", "floor.dec"},
     {}},
    {"a full disk under the scene file",
     floorAnswers,
     fullDiskAt("floor.pov"),
     "Disk full",
     {"floor.inc", "floor.dec"},
     {}},
};

// The floor's files worked out by hand, beside the run in memory that every
// case compares with.
std::string handWorkedFloorFile(const std::string& name)
{
    return crLfText(name == "floor.inc" ? typicalFloorIncludeLines() : typicalFloorDeclarationLines());
}

struct FileFaults : testing::TestWithParam<FileFault> {};

TEST_P(FileFaults, ReportTheFailureAndKeepWhatWasWritten)
{
    const FileFault& fault = GetParam();
    fs::path directory = freshDirectory("fault");
    fault.prepare(directory);
    RunSetup setup;
    setup.input = answerFile(fault.answers);
    setup.directory = directory;
    ProgramRun run = runProgram(setup);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    RunEnding ending = endingOf(run.output);
    EXPECT_EQ(ending.ending, Ending::report) << ending.why << "\n" << run.output;
    EXPECT_EQ(ending.message, fault.message);

    InMemoryRun expected = runInMemory(setup.input, TimeOfDay{});
    std::set<std::string> named;
    for (const auto& name : fault.wholeFiles) {
        named.insert(name);
        ASSERT_TRUE(fs::is_regular_file(directory / name)) << name << " is missing";
        EXPECT_EQ(readFile(directory / name), expected.files.at(name)) << name << " is not whole";
        if (fault.answers == floorAnswers) {
            EXPECT_EQ(readFile(directory / name), handWorkedFloorFile(name)) << name;
        }
    }
    for (const auto& name : fault.emptyFiles) {
        named.insert(name);
        ASSERT_TRUE(fs::is_regular_file(directory / name)) << name << " is missing";
        EXPECT_EQ(fs::file_size(directory / name), 0u) << name;
    }
    for (const auto& [name, bytes] : filesIn(directory)) EXPECT_TRUE(named.count(name)) << "unexpected file " << name;
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, FileFaults, testing::ValuesIn(fileFaults), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// The transcript may be lost: standard output on a full disk, closed, or a
// pipe whose reader has gone. None of it stops the files or gets into them:
// they are written in full. But the run is no success: one line on
// standard error says what became of standard output, and the status is 1.
struct LostTranscript {
    const char* what;
    ConsoleOutput console;
    const char* outputFile;  // standard output there, when given
    const char* errorLine;
};

const LostTranscript lostTranscripts[] = {
    {"a full disk", ConsoleOutput::captured, "/dev/full", "vexil: standard output: No space left on device\n"},
    {"closed", ConsoleOutput::closed, "", "vexil: standard output: Bad file descriptor\n"},
    {"a reader gone", ConsoleOutput::brokenPipe, "", "vexil: standard output: Broken pipe\n"},
};

TEST(BrokenConsole, FilesAreWrittenInFullAndTheLostTranscriptIsReported)
{
    for (const LostTranscript& lost : lostTranscripts) {
        SCOPED_TRACE(lost.what);
        for (const auto& answers : {floorAnswers, boxAnswers}) {
            fs::path directory = freshDirectory("console");
            RunSetup setup;
            setup.input = answerFile(answers);
            setup.directory = directory;
            setup.console = lost.console;
            setup.outputFile = lost.outputFile;
            setup.errorApart = true;
            ProgramRun run = runProgram(setup);
            ASSERT_FALSE(run.timedOut);
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(run.error, lost.errorLine);
            InMemoryRun expected = runInMemory(setup.input, TimeOfDay{});
            EXPECT_EQ(differences(filesIn(directory), FileList(expected.files.begin(), expected.files.end())),
                      std::vector<std::string>{});
            if (answers == floorAnswers) {
                EXPECT_EQ(readFile(directory / "floor.inc"), crLfText(typicalFloorIncludeLines()));
                EXPECT_EQ(readFile(directory / "floor.dec"), crLfText(typicalFloorDeclarationLines()));
                EXPECT_EQ(readFile(directory / "floor.pov"), crLfText(typicalFloorSceneLines()));
            }
            fs::remove_all(directory);
        }
    }
}

// Without standard output the first file opened would take its number, and
// the report of a failure while that file is open would land in the file.
TEST(BrokenConsole, AReportWithoutAScreenStaysOutOfTheFiles)
{
    fs::path directory = freshDirectory("console");
    fs::create_directory(directory / "floor.dec");
    RunSetup setup;
    setup.input = answerFile(floorAnswers);
    setup.directory = directory;
    setup.console = ConsoleOutput::closed;
    ProgramRun run = runProgram(setup);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    // Standard error is then the only place that tells the failure.
    EXPECT_EQ(run.output, "vexil: floor.dec: Path/File access error\n");
    EXPECT_EQ(readFile(directory / "floor.inc"), "");
    fs::remove_all(directory);
}

}  // namespace

}  // namespace vexil
