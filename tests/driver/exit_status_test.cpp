// How a run tells its caller how it ended: status 0 for the banner, 1 after
// a report, 130 after the break; a run ended by a signal ends by that signal.
// With standard output a file the report also puts its message, and the file
// concerned, on standard error; at a terminal the screen shows the report
// alone.

#include "support/pty_session.h"
#include "support/run_vexil.h"

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

std::string tileAnswers(const std::string& fileName, const std::string& width = "2")
{
    return answerFile({"b", width, "1", ".1", "3", "2", ".05", "", fileName});
}

struct Holder {
    int descriptor = -1;
    ~Holder()
    {
        if (descriptor >= 0) ::close(descriptor);
    }
};

struct ReportCase {
    const char* message;
    std::string input;
    std::string errorLine;  // standard error, whole
    void (*prepare)(const fs::path&, Holder&) = nullptr;
    long fileLimit = 0;
    int status = 1;
};

void nothing(const fs::path&, Holder&) {}
void sceneIsADirectory(const fs::path& d, Holder&) { fs::create_directory(d / "floor.pov"); }
void declarationsOnAFullDisk(const fs::path& d, Holder&) { fs::create_symlink("/dev/full", d / "floor.dec"); }
// Another program holds the include file, as a second run of Vexil would.
void includeHeldByAnother(const fs::path& d, Holder& holder)
{
    holder.descriptor = ::open((d / "floor.inc").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(holder.descriptor, 0);
    ASSERT_EQ(::flock(holder.descriptor, LOCK_EX), 0);
}

// Every message of the report that an ordinary run can meet. ("Device I/O
// error", a device that fails a write, has no device here that fails on
// demand; its messages are those of output/file_failure.h.)
const ReportCase reportCases[] = {
    {"File already open", tileAnswers("w.dec"), "vexil: w.dec: File already open\n", nothing},
    {"Bad file name", tileAnswers(std::string("fl\0or", 5)), "vexil: fl\\x00or.inc: Bad file name\n", nothing},
    {"Path not found", tileAnswers("gone/floor"), "vexil: gone/floor.inc: Path not found\n", nothing},
    {"Permission denied", tileAnswers("floor"), "vexil: floor.inc: Permission denied\n", includeHeldByAnother},
    {"Path/File access error", tileAnswers("floor"), "vexil: floor.pov: Path/File access error\n", sceneIsADirectory},
    // One handle beyond the standard three: channel 1 takes it.
    {"Too many files", tileAnswers("floor"), "vexil: floor.dec: Too many files\n", nothing, 4},
    {"Disk full", tileAnswers("floor"), "vexil: floor.dec: Disk full\n", declarationsOnAFullDisk},
    {"Input past end of file", answerFile({"b", "2"}), "vexil: Input past end of file\n", nothing},
    // The answers end in the wait for the key after a refused first answer.
    {"Input past end of file", answerFile({"c"}),
     "vexil: standard input line 1: Choose: (A)Box Array  or  (B)Tiles ? \"c\": Enter either an A or a B\n"
     "vexil: Input past end of file\n",
     nothing},
    {"Overflow", tileAnswers("floor", "3E38"), "vexil: Overflow\n", nothing},
    {"*Break*", "b\nab\x03", "vexil: *Break*\n", nothing, 0, 130},
};

TEST(ExitStatus, EveryReportHasStatusOneAndItsLineOnStandardError)
{
    const std::regex reportLine("[\\s\\S]*\n(.+) in module VEXIL    at address [0-9A-F]{4}:[0-9A-F]{4}\n");
    for (const auto& c : reportCases) {
        SCOPED_TRACE(c.message);
        Holder holder;
        RunSetup setup;
        setup.directory = freshDirectory("exit-status");
        c.prepare(setup.directory, holder);
        setup.input = c.input;
        setup.errorApart = true;
        setup.fileLimit = c.fileLimit;
        ProgramRun run = runProgram(setup);
        EXPECT_EQ(run.exitStatus, c.status);
        EXPECT_EQ(run.error, c.errorLine);
        // Standard output, a file, keeps the report as it was.
        std::smatch parts;
        if (c.status == 130) {
            EXPECT_TRUE(run.output.ends_with("ab*Break*")) << run.output;
        } else {
            ASSERT_TRUE(std::regex_match(run.output, parts, reportLine)) << run.output;
            EXPECT_EQ(parts[1].str(), c.message);
        }
    }
}

// A refused answer asked again is no failure; standard error names it.
TEST(ExitStatus, ZeroForTheBanner)
{
    RunSetup setup;
    setup.directory = freshDirectory("exit-status");
    setup.input = tileAnswers("floor", "2x\n2");  // refused, then taken
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.error, "vexil: standard input line 2: (X) Width of One Tile: \"2x\": Redo from start\n");
}

// At a terminal the report is on the screen, and nothing is added to it.
struct TerminalEnding {
    const char* what;
    const char* keys;
    int status;
};

TEST(ExitStatus, AtATerminalTheScreenShowsOnlyTheReport)
{
    const TerminalEnding endings[] = {
        {"a failure", "b\r2\r1\r.1\r3\r2\r.05\r\rgone/floor\r", 1},
        {"the break", "b\r2\x03", 130},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.what);
        PtySession session;
        startInPty(session, freshDirectory("exit-status-terminal"));
        // Keys typed once the first prompt stands, in raw mode, wait for their questions.
        ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 37};
        })) << screenText(session.screen);
        typeKeys(session, ending.keys);
        ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) {
            return screenText(screen).find("Hit any key to return to system") != std::string::npos;
        })) << screenText(session.screen);
        ASSERT_TRUE(waitForEnd(session, "k")) << screenText(session.screen);
        EXPECT_EQ(session.exitStatus, ending.status);
        EXPECT_EQ(screenText(session.screen).find("vexil:"), std::string::npos) << screenText(session.screen);
    }
}

// Standard output a file, the keys and standard error a terminal: SIGTERM
// while an answer is typed ends the run with its report in the file, the
// message on standard error, and then by SIGTERM itself.
TEST(ExitStatus, AnEndingSignalEndsTheRunByThatSignal)
{
    const fs::path directory = freshDirectory("exit-status-signal");
    const fs::path transcript = directory.parent_path() / (directory.filename().string() + "-output");
    PtySession session;
    session.standardOutput = ::open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ASSERT_GE(session.standardOutput, 0);
    startInPty(session, directory);
    ::close(session.standardOutput);
    ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) {
        return screenText(screen).find("Choose: (A)Box Array  or  (B)Tiles ?") != std::string::npos;
    })) << screenText(session.screen);
    typeKeys(session, "b\r2");
    ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) {
        return screenText(screen).find("(X) Width of One Tile:                   2") != std::string::npos;
    })) << screenText(session.screen);
    ::kill(session.child, SIGTERM);
    ASSERT_TRUE(waitForEnd(session)) << screenText(session.screen);
    EXPECT_EQ(session.endingSignal, SIGTERM) << "exit status " << session.exitStatus;
    EXPECT_NE(screenText(session.screen).find("vexil: Terminated"), std::string::npos) << screenText(session.screen);
    const std::string output = readFile(transcript);
    EXPECT_TRUE(std::regex_search(output, std::regex("\nTerminated in module VEXIL    at address [0-9A-F:]{9}\n$")))
        << output;
    fs::remove(transcript);
}

}  // namespace

}  // namespace vexil
