// An ending signal while the run waits for a file: in the open of a FIFO that
// has no reader yet, and in a write into a pipe whose reader takes nothing.
// Either wait must end within a moment with the signal's report, whenever the
// signal comes: before the system call begins, while it sleeps, or while a
// write sleeps after part of it went into the pipe, when the rest would wait
// again. A signal said to come during a call is sent only once the waiting
// thread sleeps in that call.

#include "base/ending_signals.h"
#include "base/fatal_error.h"
#include "output/channel_table.h"
#include "output/output_channel.h"
#include "reliability/in_memory_run.h"
#include "reliability/process_watch.h"
#include "reliability/run_endings.h"
#include "support/child_signals.h"
#include "support/run_vexil.h"
#include "support/test_files.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

enum class Wait { fifoOpen, fullPipeWrite };

// When the signal comes: before the system call (it is noted first), while
// the call sleeps with nothing done, or while a write sleeps for room for
// the rest of what it was given, part of it in the pipe already.
enum class Moment { beforeTheCall, asleepInTheCall, asleepAfterPartOfAWrite };

struct BlockedWaitCase {
    const char* name;
    Wait wait;
    Moment moment;
};

void PrintTo(const BlockedWaitCase& blocked, std::ostream* out) { *out << blocked.name; }

const BlockedWaitCase blockedWaitCases[] = {
    {"OpenSignalledBefore", Wait::fifoOpen, Moment::beforeTheCall},
    {"OpenSignalledAsleep", Wait::fifoOpen, Moment::asleepInTheCall},
    {"WriteSignalledBefore", Wait::fullPipeWrite, Moment::beforeTheCall},
    {"WriteSignalledAsleepIntoAFullPipe", Wait::fullPipeWrite, Moment::asleepInTheCall},
    {"WriteSignalledAsleepAfterPartOfIt", Wait::fullPipeWrite, Moment::asleepAfterPartOfAWrite},
};

// Sends SIGTERM to this process once the calling thread sleeps in the system
// call `call`, from a thread that blocks every signal, so that the signal,
// and the wake-ups after it, come to the thread that waits. Without such a
// sleep within the poll's time the process is killed, and the check fails.
std::thread signalWhenAsleepIn(long call)
{
    const auto caller = static_cast<pid_t>(::syscall(SYS_gettid));
    return std::thread([caller, call] {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
        ::kill(::getpid(), waitUntil([&] { return sleepsInSystemCall(caller, call); }) ? SIGTERM : SIGKILL);
    });
}

// Fills the pipe of `writer` to the last byte it takes.
bool fillPipe(int writer)
{
    const int flags = ::fcntl(writer, F_GETFL);
    if (flags < 0 || ::fcntl(writer, F_SETFL, flags | O_NONBLOCK) != 0) return false;
    const std::string block(4096, 'p');
    while (::write(writer, block.data(), block.size()) > 0) {
    }
    while (::write(writer, "p", 1) > 0) {
    }
    return errno == EAGAIN && ::fcntl(writer, F_SETFL, flags) == 0;
}

struct BlockedWaitDeathTest : testing::TestWithParam<BlockedWaitCase> {};

// Whenever the signal comes, the wait ends at once with its report; a write
// keeps the count of what the pipe took, and its file is closed.
TEST_P(BlockedWaitDeathTest, EndsWheneverTheSignalComes)
{
    const BlockedWaitCase& blocked = GetParam();
    const fs::path directory = freshDirectory("blocked-wait");
    const fs::path fifo = directory / "x.inc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EXIT(
        {
            ::alarm(30);  // a wait that never ends is killed, and the check fails
            restoreDefaultEndingSignals();
            installEndingSignalHandlers();
            std::thread watcher;
            const long call = blocked.wait == Wait::fifoOpen ? SYS_openat : SYS_write;
            if (blocked.wait == Wait::fifoOpen) {
                ChannelTable table;
                if (blocked.moment == Moment::beforeTheCall) ::raise(SIGTERM);
                if (blocked.moment != Moment::beforeTheCall) watcher = signalWhenAsleepIn(call);
                EXIT_UNLESS(2, fatalMessageOf([&] { openChannel(table, 1, fifo.string()); }) == "Terminated");
            } else {
                int ends[2];
                EXIT_UNLESS(3, ::pipe(ends) == 0);
                const auto pipeSize = static_cast<std::uint64_t>(::fcntl(ends[0], F_GETPIPE_SZ));
                if (blocked.moment == Moment::asleepInTheCall) EXIT_UNLESS(4, fillPipe(ends[1]));
                OutputChannel file = fileChannel(1, ends[1], "pipe");
                if (blocked.moment == Moment::beforeTheCall) ::raise(SIGTERM);
                if (blocked.moment != Moment::beforeTheCall) watcher = signalWhenAsleepIn(call);
                // A whole buffer, four times what the pipe takes.
                EXIT_UNLESS(5,
                            fatalMessageOf([&] { writeItem(file, std::string(fileBufferSize, 'x')); }) == "Terminated");
                if (blocked.moment == Moment::asleepInTheCall) EXIT_UNLESS(6, file.bytesWritten == 0);
                if (blocked.moment == Moment::asleepAfterPartOfAWrite) EXIT_UNLESS(7, file.bytesWritten == pipeSize);
                EXIT_UNLESS(8, file.bytesWritten <= pipeSize);
                EXIT_UNLESS(9, file.descriptor == -1);  // closed with the failure
            }
            if (watcher.joinable()) watcher.join();
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, BlockedWaitDeathTest, testing::ValuesIn(blockedWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndingSignal {
    int signal;
    const char* name;
    Ending ending;
    const char* message;  // for Ending::report
};

// Where the built program waits: in a write of its include file (a FIFO
// whose reader never reads), in the open of it (a FIFO without a reader), or
// in a write of its console (standard output a pipe whose reader never reads).
enum class RunWait { fileWrite, fileOpen, consoleWrite };

struct BlockedRunCase {
    EndingSignal ending;
    RunWait wait;
};

std::string caseText(const BlockedRunCase& blocked)
{
    const char* where[] = {"_InAFileWrite", "_InAFileOpen", "_InAConsoleWrite"};
    return std::string(blocked.ending.name) + where[static_cast<int>(blocked.wait)];
}

void PrintTo(const BlockedRunCase& blocked, std::ostream* out) { *out << caseText(blocked); }

std::string caseName(const testing::TestParamInfo<BlockedRunCase>& info) { return caseText(info.param); }

// SIGINT outside an answer is the break.
constexpr EndingSignal endings[] = {
    {SIGTERM, "SIGTERM", Ending::report, "Terminated"},
    {SIGHUP, "SIGHUP", Ending::report, "Hangup"},
    {SIGINT, "SIGINT", Ending::breakReport, ""},
};

const BlockedRunCase blockedRunCases[] = {
    {endings[0], RunWait::fileWrite},    {endings[1], RunWait::fileWrite},    {endings[2], RunWait::fileWrite},
    {endings[0], RunWait::fileOpen},     {endings[1], RunWait::fileOpen},     {endings[2], RunWait::fileOpen},
    {endings[0], RunWait::consoleWrite}, {endings[1], RunWait::consoleWrite}, {endings[2], RunWait::consoleWrite},
};

// 10,000 tiles: some 600 KB of grid, far more than a pipe takes.
const std::vector<std::string> largeGrid = {"b", "2", "1", ".1", "100", "100", ".05", "", "f"};

// The tile width refused 3,000 times: some 180 KB of console, the same.
std::vector<std::string> manyRefusals()
{
    std::vector<std::string> answers = largeGrid;
    answers.insert(answers.begin() + 1, 3000, "x");
    return answers;
}

// Whether `shown` is the start of `dialogue`, then the report of `ending`:
// its start at least (a pipe that takes nothing more keeps only what its
// last page had room for), or all of it and its address.
bool dialogueThenReport(const std::string& shown, const std::string& dialogue, const EndingSignal& ending)
{
    const std::string report = ending.ending == Ending::breakReport
                                   ? "*Break*"
                                   : "\n" + std::string(ending.message) + " in module VEXIL    at address ";
    for (std::size_t split = 0; split < shown.size() && split <= dialogue.size(); ++split) {
        if (shown.compare(0, split, dialogue, 0, split) != 0) break;
        const std::string rest = shown.substr(split);
        if (report.starts_with(rest) || rest.starts_with(report)) return true;
    }
    return false;
}

struct BlockedRun : testing::TestWithParam<BlockedRunCase> {};

// The signal must end the wait within a moment, with the report where the
// console still takes it, and the declarations file, open meanwhile,
// written out whole.
TEST_P(BlockedRun, EndsWithTheReportOfTheSignal)
{
    const BlockedRunCase& blocked = GetParam();
    const fs::path directory = freshDirectory("blocked-run"), elsewhere = freshDirectory("blocked-run-console");
    const fs::path fifo = blocked.wait == RunWait::consoleWrite ? elsewhere / "console" : directory / "f.inc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string answers = answerFile(blocked.wait == RunWait::consoleWrite ? manyRefusals() : largeGrid);
    const InMemoryRun expected = runInMemory(answers, TimeOfDay{});
    int reader = -1;
    if (blocked.wait != RunWait::fileOpen) {
        reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
    }

    RunSetup setup;
    setup.input = answers;
    setup.directory = directory;
    setup.limit = std::chrono::seconds(20);
    if (blocked.wait == RunWait::consoleWrite) setup.outputFile = fifo;
    // Standard error apart, so the pipe holds only what the console wrote.
    setup.errorApart = true;
    bool waiting = false;
    setup.duringRun = [&](pid_t run) {
        // Asleep in the open of the FIFO, waiting for its reader, or in a write, waiting for room in the pipe.
        const long call = blocked.wait == RunWait::fileOpen ? SYS_openat : SYS_write;
        waiting = waitUntil([&] {
            return sleepsInSystemCall(run, call) &&
                   (blocked.wait == RunWait::fileOpen ? waitChannelOf(run) == "wait_for_partner"
                                                      : waitsInPipeWrite(run));
        });
        ::kill(run, waiting ? blocked.ending.signal : SIGKILL);
    };
    ProgramRun run = runProgram(setup);
    const std::string inPipe = reader >= 0 ? readToEnd(reader) : std::string();

    ASSERT_TRUE(waiting) << "the run never came to wait at the FIFO:\n" << run.output;
    ASSERT_FALSE(run.timedOut) << "the signal did not end the wait:\n" << run.output;
    if (blocked.wait == RunWait::consoleWrite) {
        // The pipe takes the start of the report at most, where its last page has room.
        EXPECT_FALSE(inPipe.empty());
        EXPECT_TRUE(dialogueThenReport(inPipe, expected.console, blocked.ending))
            << "the console shows more than the dialogue so far and the report: ..."
            << escaped(inPipe.substr(inPipe.size() - 300));
        EXPECT_TRUE(filesIn(directory).empty()) << "a file was opened during the dialogue";
        const std::string message = blocked.ending.ending == Ending::breakReport ? "*Break*" : blocked.ending.message;
        // The lines of the answers refused before the signal, then the report's.
        const std::string reportLine = "vexil: " + message + "\n";
        ASSERT_TRUE(run.error.ends_with(reportLine)) << run.error.substr(run.error.size() - 200);
        EXPECT_TRUE(expected.refusals.starts_with(run.error.substr(0, run.error.size() - reportLine.size())));
    } else {
        RunEnding ending = endingOf(run.output + run.error);
        EXPECT_EQ(ending.ending, blocked.ending.ending) << ending.why << "\n" << run.output;
        EXPECT_EQ(ending.message, blocked.ending.message);
    }
    if (blocked.wait == RunWait::fileWrite) {
        EXPECT_FALSE(inPipe.empty());
        EXPECT_TRUE(expected.files.at("f.inc").starts_with(inPipe)) << "the pipe holds what was not written";
        EXPECT_EQ(readFile(directory / "f.dec"), expected.files.at("f.dec"));
        EXPECT_EQ(filesIn(directory).size(), 1u) << "a file beside the declarations file";
    }
    if (blocked.wait == RunWait::fileOpen) {
        EXPECT_TRUE(filesIn(directory).empty()) << "a file was opened after the FIFO";
    }
    fs::remove_all(directory);
    fs::remove_all(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, BlockedRun, testing::ValuesIn(blockedRunCases), caseName);

}  // namespace

}  // namespace vexil
