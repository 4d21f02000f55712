// --save-answers=FILE: the accepted answers kept as an answer file that
// gives the same three files back, written whole before the first scene
// file is opened, refused when it would be one of the run's files, and a
// file failure of the run's own when it cannot be written.

#include "support/run_vexil.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

// The names in `directory`, to see that nothing else was left there.
std::vector<std::string> namesIn(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct RoundTrip {
    const char* what;
    std::vector<std::string> typed;  // the answer file of the first run, refused lines and all
    std::vector<std::string> saved;  // the lines FILE must hold, worked out by hand
    std::vector<std::string> files;  // the three files both runs write
    std::vector<std::string> arguments;
};

const RoundTrip roundTrips[] = {
    {"tiles: numbers in other forms, a refused line, quoted texts",
     {" b ", "2", "1e0", "abc", ".1", "3", "&H2", "5E-2", "\"  Tile, A\"", "\"my floor \""},
     {"b", "2", "1", "0.1", "3", "2", "0.05", "\"  Tile, A\"", "\"my floor \""},
     {"my floor .inc", "my floor .dec", "my floor .pov"},
     {}},
    {"a refused mode answer and its key are left out",
     {"C", "", "b", "2", "1", ".1", "3", "2", ".05", "", "floor"},
     {"b", "2", "1", "0.1", "3", "2", "0.05", "", "floor"},
     {"floor.inc", "floor.dec", "floor.pov"},
     {}},
    {"box arrays with random textures under one clock, in 3.7",
     {"a", "r", "2", "1e-20", "-0", ".1", "2.5", "1", "&H1", "0", "y ", "Box\"1", "\"a,b\""},
     {"a", "r", "2", "1e-20", "0", "0.1", "2", "1", "1", "0", "y", "Box\"1", "\"a,b\""},
     {"a,b.inc", "a,b.dec", "a,b.pov"},
     {"--clock=08:00:02.80", "--language=3.7"}},
};

// The first run saves its answers; a second run, given only the saved file
// and the same other options, writes the same three files to the byte.
TEST(SavedAnswers, ReadBackToTheSameFiles)
{
    for (const auto& c : roundTrips) {
        SCOPED_TRACE(c.what);
        const fs::path first = freshDirectory("saved-first"), second = freshDirectory("saved-second");
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--save-answers=" + (first / "answers.txt").string());
        ProgramRun typed = runProgram(answerRun(first, c.typed, arguments));
        ASSERT_EQ(typed.exitStatus, 0) << typed.output << typed.error;
        const std::string saved = readFile(first / "answers.txt");
        EXPECT_EQ(saved, answerFile(c.saved));

        RunSetup replay = answerRun(second, {}, c.arguments);
        replay.input = saved;
        ProgramRun replayed = runProgram(replay);
        ASSERT_EQ(replayed.exitStatus, 0) << replayed.output << replayed.error;
        for (const auto& name : c.files) EXPECT_EQ(readFile(second / name), readFile(first / name)) << name;
    }
}

const std::vector<std::string> floorAnswers = {"b", "2", "1", ".1", "3", "2", ".05", "", "floor"};

struct Clash {
    const char* what;
    std::vector<std::string> arguments;
    const char* named;  // the file the message names
    std::vector<std::string> answers = floorAnswers;
};

// A name that makes the answers file, or the picture, one of the run's files
// or one of the run's own streams: "File already open" before any file is
// written, and the files that were there keep their bytes.
TEST(SavedAnswers, ANameOfAnotherFileOfTheRunIsRefusedBeforeAnythingIsWritten)
{
    const Clash clashes[] = {
        {"the include file", {"--save-answers=floor.inc"}, "floor.inc"},
        {"a link to the declarations file", {"--save-answers=link"}, "floor.dec"},
        {"the answers being read", {"--save-answers=input.txt"}, "input.txt"},
        {"the picture is the answers file", {"--save-answers=floor.png", "--render"}, "floor.png"},
        {"the picture is the include file", {"--render"}, "x.png", {"b", "2", "1", ".1", "3", "2", ".05", "", "x.png"}},
    };
    for (const auto& c : clashes) {
        SCOPED_TRACE(c.what);
        const fs::path directory = freshDirectory("saved-clash");
        for (const char* name : {"floor.inc", "floor.dec", "floor.pov", "floor.png", "x.png"})
            writeFile(directory / name, std::string("old ") + name);
        fs::create_symlink("floor.dec", directory / "link");
        writeFile(directory / "input.txt", answerFile(c.answers));
        RunSetup setup = answerRun(directory, {}, c.arguments);
        setup.inputFile = directory / "input.txt";
        ProgramRun run = runProgram(setup);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.error, std::string("vexil: ") + c.named + ": File already open\n");
        EXPECT_NE(run.output.find("File already open in module VEXIL"), std::string::npos) << run.output;
        for (const char* name : {"floor.inc", "floor.dec", "floor.pov", "floor.png", "x.png"})
            EXPECT_EQ(readFile(directory / name), std::string("old ") + name) << name;
        EXPECT_EQ(readFile(directory / "input.txt"), answerFile(c.answers));
        EXPECT_EQ(namesIn(directory), (std::vector<std::string>{"floor.dec", "floor.inc", "floor.png", "floor.pov",
                                                                "input.txt", "link", "x.png"}));
    }
}

// A file that cannot be written ends the run as any file failure does: the
// report, status 1 and its name on standard error, before any scene file is
// opened.
void expectFileFailure(const fs::path& directory, const std::string& file, const std::string& message)
{
    ProgramRun run = runProgram(answerRun(directory, floorAnswers, {"--save-answers=" + file}));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.error, "vexil: " + file + ": " + message + "\n");
    EXPECT_NE(run.output.find(message + " in module VEXIL"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(directory / "floor.inc"));
}

TEST(SavedAnswers, AFailureToWriteThemIsAFileFailure)
{
    struct Failure {
        const char* file;
        const char* message;
    };
    const Failure failures[] = {
        {"no/such/answers.txt", "Path not found"},
        {"folder", "Path/File access error"},
        {"full", "Disk full"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.file);
        const fs::path directory = freshDirectory("saved-failure");
        fs::create_directory(directory / "folder");
        // A device of the test's own that is always full, as /dev/full is, so
        // that a fault that replaced it would not replace the system's.
        if (::mknod((directory / "full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
            GTEST_SKIP() << "cannot make a device here (" << std::strerror(errno) << "); the test needs root";
        expectFileFailure(directory, c.file, c.message);
        EXPECT_EQ(namesIn(directory), (std::vector<std::string>{"folder", "full"}));
        struct stat status {};
        EXPECT_TRUE(::stat((directory / "full").c_str(), &status) == 0 && S_ISCHR(status.st_mode));
    }
}

// On a disk too full for them, an old answers file keeps its bytes, and no
// temporary file stays behind.
TEST(SavedAnswers, AreWrittenWholeOrNotAtAll)
{
    const fs::path directory = freshDirectory("saved-full-disk");
    // A disk of two pages, one holding an old answers file, the other a file that fills it.
    const fs::path disk = directory / "disk";
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << "); the test needs root";
    writeFile(disk / "answers.txt", "old answers\n");
    writeFile(disk / "filler", std::string(16384, 'f'));
    expectFileFailure(directory, "disk/answers.txt", "Disk full");
    EXPECT_EQ(readFile(disk / "answers.txt"), "old answers\n");
    EXPECT_EQ(namesIn(disk), (std::vector<std::string>{"answers.txt", "filler"}));
    ::umount2(disk.c_str(), MNT_DETACH);
}

// Written in place of an old file: its permissions kept, a link to it kept
// as a link, and the file whole before the scene files are opened, so that
// it is there when they fail.
TEST(SavedAnswers, ReplaceTheFileALinkLeadsTo)
{
    const fs::path directory = freshDirectory("saved-replace");
    fs::create_directory(directory / "kept");
    writeFile(directory / "kept" / "answers.txt", "old answers\n");
    ::chmod((directory / "kept" / "answers.txt").c_str(), 0640);
    fs::create_symlink("kept/answers.txt", directory / "link");
    fs::create_directory(directory / "floor.inc");  // the include file cannot be written

    ProgramRun run = runProgram(answerRun(directory, floorAnswers, {"--save-answers=link"}));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.error, "vexil: floor.inc: Path/File access error\n");
    EXPECT_TRUE(fs::is_symlink(directory / "link"));
    EXPECT_EQ(readFile(directory / "kept" / "answers.txt"), "b\n2\n1\n0.1\n3\n2\n0.05\n\nfloor\n");
    struct stat status {};
    ASSERT_EQ(::stat((directory / "kept" / "answers.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(directory / "kept"), std::vector<std::string>{"answers.txt"});
}

}  // namespace

}  // namespace vexil
