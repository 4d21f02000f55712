// The built program meeting files it cannot create or write: the report line,
// exit status 1 with the file and the message on standard error, and the files
// finished before the failure left as written.

#include "support/run_vexil.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::string tileAnswers(const std::string& fileName)
{
    return answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", fileName});
}

std::string boxAnswers(const std::string& fileName)
{
    return answerFile({"a", "r", "1", "1", "1", ".1", "2", "2", "2", ".1", "n", "", fileName});
}

// The report is the last thing shown, a line of its own after an empty one:
// after the dialogue, or after the banner when channel 2 of a box array
// fails as the program ends. Standard error (with the output here) then names
// the file `shownFile` and the message.
void expectReport(const ProgramRun& run, const std::string& message, const std::string& shownFile)
{
    EXPECT_EQ(run.exitStatus, 1);
    const std::string errorLine = "vexil: " + shownFile + ": " + message + "\n";
    ASSERT_TRUE(run.output.ends_with(errorLine)) << run.output;
    std::regex report("[\\s\\S]*\n\n" + message + " in module VEXIL    at address [0-9A-F]{4}:[0-9A-F]{4}\n");
    EXPECT_TRUE(std::regex_match(run.output.substr(0, run.output.size() - errorLine.size()), report)) << run.output;
}

// The files of a run that meets no failure, for comparison.
struct ReferenceFiles {
    std::string include, declarations;
};

ReferenceFiles referenceFiles(const std::string& answers)
{
    ProgramRun run = runVexil(answers, freshDirectory("reference"));
    ReferenceFiles files{readFile(run.directory / "floor.inc"), readFile(run.directory / "floor.dec")};
    EXPECT_FALSE(files.include.empty());
    EXPECT_FALSE(files.declarations.empty());
    fs::remove_all(run.directory);
    return files;
}

std::vector<std::string> entriesOf(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A typed name whose text after the first dot is pov would make the scene
// file replace the include file; one whose text after it is dec would make the
// include file and the declarations file one. Both are refused before any file
// is opened, so the user's file keeps its bytes.
TEST(FileFaultRun, NamesOfOneFileTouchNothing)
{
    for (const char* typed : {"w.pov", "w.dec"}) {
        SCOPED_TRACE(typed);
        fs::path directory = freshDirectory("fault");
        {
            std::ofstream(directory / typed) << "the user's own file";
        }
        for (const std::string& answers : {tileAnswers(typed), boxAnswers(typed)}) {
            ProgramRun run = runVexil(answers, directory);
            expectReport(run, "File already open", typed);
            EXPECT_EQ(readFile(directory / typed), "the user's own file");
            EXPECT_EQ(entriesOf(directory), std::vector<std::string>{typed});
        }
        fs::remove_all(directory);
    }
}

// How much of the include file is on disk after the failure.
enum class IncludeKept { none, header, whole };

struct Fault {
    const char* what;
    bool boxes;
    std::string fileName;
    void (*prepare)(const fs::path& directory);
    const char* message;
    std::string shownFile;  // as standard error names it
    IncludeKept include;
    bool declarationsWritten;  // finished before the failure
};

// The header comment of an include file, in either mode: its first six lines
// (the comment and two empty lines).
std::string headerOf(const std::string& include)
{
    std::size_t end = 0;
    for (int line = 0; line < 6 && end != std::string::npos; ++line) end = include.find("\r\n", end) + 2;
    return include.substr(0, end);
}

void nothing(const fs::path&) {}
void sceneIsADirectory(const fs::path& d) { fs::create_directory(d / "floor.pov"); }
void declarationsOnAFullDisk(const fs::path& d) { fs::create_symlink("/dev/full", d / "floor.dec"); }
void sceneOnAFullDisk(const fs::path& d) { fs::create_symlink("/dev/full", d / "floor.pov"); }

TEST(FileFaultRun, FailuresEndTheRunWithTheirReportAndKeepEarlierFiles)
{
    const ReferenceFiles tiles = referenceFiles(tileAnswers("floor"));
    const ReferenceFiles boxes = referenceFiles(boxAnswers("floor"));
    const Fault faults[] = {
        {"missing directory", false, "gone/floor", nothing, "Path not found", "gone/floor.inc", IncludeKept::none,
         false},
        // The answer keeps its first 255 bytes.
        {"name too long", false, std::string(300, 'n'), nothing, "Bad file name", std::string(255, 'n') + ".inc",
         IncludeKept::none, false},
        // A control byte of a name is shown as its code, so the line stays one line.
        {"NUL in the name", false, std::string("fl\0or", 5), nothing, "Bad file name", "fl\\x00or.inc",
         IncludeKept::none, false},
        {"scene file is a directory", false, "floor", sceneIsADirectory, "Path/File access error", "floor.pov",
         IncludeKept::whole, true},
        // Channel 2 of a box array is still open: the report closes it complete.
        {"scene file is a directory, boxes", true, "floor", sceneIsADirectory, "Path/File access error", "floor.pov",
         IncludeKept::whole, true},
        // The declarations are written out as the grid begins, and that ends
        // the run: the include file holds the header written before them.
        {"full disk under the declarations", false, "floor", declarationsOnAFullDisk, "Disk full", "floor.dec",
         IncludeKept::header, false},
        {"full disk under the declarations, boxes", true, "floor", declarationsOnAFullDisk, "Disk full", "floor.dec",
         IncludeKept::header, false},
        {"full disk under the scene file", false, "floor", sceneOnAFullDisk, "Disk full", "floor.pov",
         IncludeKept::whole, true},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        fs::path directory = freshDirectory("fault");
        fault.prepare(directory);
        ProgramRun run = runVexil(fault.boxes ? boxAnswers(fault.fileName) : tileAnswers(fault.fileName), directory);
        expectReport(run, fault.message, fault.shownFile);
        const ReferenceFiles& reference = fault.boxes ? boxes : tiles;
        switch (fault.include) {
        case IncludeKept::none: EXPECT_TRUE(fs::is_empty(directory)); break;
        case IncludeKept::header: EXPECT_EQ(readFile(directory / "floor.inc"), headerOf(reference.include)); break;
        case IncludeKept::whole: EXPECT_EQ(readFile(directory / "floor.inc"), reference.include); break;
        }
        if (fault.declarationsWritten) {
            EXPECT_EQ(readFile(directory / "floor.dec"), reference.declarations);
        }
        fs::remove_all(directory);
    }
}

// One handle beyond the standard three: channel 1 takes it, channel 2 finds none.
TEST(FileFaultRun, NoHandleForTheSecondFileIsTooManyFiles)
{
    fs::path directory = freshDirectory("fault");
    RunSetup setup;
    setup.directory = directory;
    setup.input = tileAnswers("floor");
    setup.fileLimit = 4;
    ProgramRun run = runProgram(setup);
    expectReport(run, "Too many files", "floor.dec");
    EXPECT_EQ(entriesOf(directory), std::vector<std::string>{"floor.inc"});
    EXPECT_EQ(readFile(directory / "floor.inc"), "");
    fs::remove_all(directory);
}

// A file size limit stops the include file part way, like a disk that fills:
// it keeps what was taken, and the declarations file, within the limit, is
// closed complete by the report.
TEST(FileFaultRun, ADiskFillingPartWayKeepsWhatItTook)
{
    const std::string answers = answerFile({"b", "2", "1", ".1", "30", "30", ".05", "", "floor"});
    const ReferenceFiles reference = referenceFiles(answers);
    const std::size_t limit = 10000;
    ASSERT_GT(reference.include.size(), limit);
    ASSERT_LT(reference.declarations.size(), limit);

    fs::path directory = freshDirectory("fault");
    RunSetup setup;
    setup.directory = directory;
    setup.input = answers;
    setup.fileSizeLimit = static_cast<long>(limit);
    ProgramRun run = runProgram(setup);
    expectReport(run, "Disk full", "floor.inc");
    EXPECT_EQ(readFile(directory / "floor.inc"), reference.include.substr(0, limit));
    EXPECT_EQ(readFile(directory / "floor.dec"), reference.declarations);
    EXPECT_FALSE(fs::exists(directory / "floor.pov"));
    fs::remove_all(directory);
}

}  // namespace

}  // namespace vexil
