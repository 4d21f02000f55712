#include "output/channel_table.h"
#include "scene/output_file_set.h"
#include "support/channel_files.h"
#include "support/test_files.h"

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

using ChannelFiles = InScratchDirectory;

// ---- Opening and closing ----------------------------------------------------

TEST_F(ChannelFiles, ClosingWritesEveryLineAcrossManyBufferFills)
{
    std::string expected;
    openChannel(table, 1, "big.inc");
    for (int line = 0; line < 100000; ++line) {
        std::string text = "line " + std::to_string(line) + " of a file larger than the buffer";
        writeLine(table, 1, text);
        expected += text + "\r\n";
    }
    closeChannel(table, 1);
    EXPECT_FALSE(table.openChannels[1]);
    EXPECT_EQ(readFile("big.inc"), expected);
}

TEST_F(ChannelFiles, OpeningCreatesOrCutsAnOldFileToTheNewLength)
{
    makeFile("old.dec", "an older and much longer file\r\nwith two lines\r\n");
    openChannel(table, 2, "old.dec");
    openChannel(table, 1, "new.inc");
    EXPECT_EQ(fs::file_size("old.dec"), 0u) << "emptied as soon as it is opened";
    writeLine(table, 2, "ab");
    closeAllChannels(table);
    EXPECT_EQ(readFile("old.dec"), "ab\r\n");
    EXPECT_TRUE(fs::exists("new.inc"));
    EXPECT_EQ(readFile("new.inc"), "");
}

// ---- One file on two channels -------------------------------------------------

// Two channels on one name: the second is refused before it empties the file,
// and the first keeps it (the run refuses such names before any file is
// opened; the table refuses them all the same).
TEST_F(ChannelFiles, OneNameOnTwoChannelsIsAlreadyOpen)
{
    makeFile("x.dec", "old contents");
    SceneSettings settings;
    settings.fileName = "x.dec";
    OutputFileSet files = buildOutputFileSet(settings);
    openChannel(table, 1, files.includeFileName);
    EXPECT_FATAL(openChannel(table, 2, files.declarationFileName), "File already open");
    EXPECT_FALSE(table.openChannels[2]);
    EXPECT_FALSE(closeAllChannels(table));
    EXPECT_EQ(readFile("x.dec"), "");
}

// Every other name of a file that a channel of the run has opened is refused,
// whether that channel is still open or closed, before anything is emptied:
// the bytes written to the file stay, and the file is written once.
TEST_F(ChannelFiles, AnotherNameOfAFileOfTheRunIsRefusedWithoutEmptyingIt)
{
    fs::create_directory("sub");
    const char* otherNames[] = {"sub/a.inc", "./sub/a.inc",   "sub/../sub/a.inc", "sub//a.inc",
                                "hard-link", "symbolic-link", "link-dir/a.inc"};
    for (bool firstClosed : {false, true}) {
        for (const char* other : otherNames) {
            SCOPED_TRACE(std::string(other) +
                         (firstClosed ? ", the first channel closed" : ", the first channel open"));
            std::error_code ignored;
            fs::remove("hard-link", ignored);
            fs::remove("symbolic-link", ignored);
            fs::remove("link-dir", ignored);
            ChannelTable run;
            openChannel(run, 1, "sub/a.inc");
            writeLine(run, 1, "written before");
            flushChannel(channel(run, 1));
            if (firstClosed) closeChannel(run, 1);
            fs::create_hard_link("sub/a.inc", "hard-link");
            fs::create_symlink("sub/a.inc", "symbolic-link");
            fs::create_directory_symlink("sub", "link-dir");

            EXPECT_FATAL(openChannel(run, 3, other), "File already open");
            EXPECT_FALSE(run.openChannels[3]);
            EXPECT_EQ(readFile("sub/a.inc"), "written before\r\n");
            if (!firstClosed) writeLine(run, 1, "written after");
            EXPECT_FALSE(closeAllChannels(run));
            EXPECT_EQ(readFile("sub/a.inc"),
                      firstClosed ? "written before\r\n" : "written before\r\nwritten after\r\n");
        }
    }
}

TEST_F(ChannelFiles, OpeningAChannelThatIsOpenIsRefused)
{
    openChannel(table, 1, "a.inc");
    writeLine(table, 1, "kept");
    EXPECT_FATAL(openChannel(table, 1, "b.inc"), "File already open");
    EXPECT_FALSE(fs::exists("b.inc"));
    closeChannel(table, 1);
    EXPECT_EQ(readFile("a.inc"), "kept\r\n");
}

// ---- Another run's files ------------------------------------------------------

// Each table stands for a run. A file that one run has opened stays locked
// until that run ends, also once its channel is closed: another run is
// refused before it empties the file.
TEST_F(ChannelFiles, AFileOfAnotherRunIsPermissionDeniedUntilThatRunEnds)
{
    openChannel(table, 1, "x.inc");
    writeLine(table, 1, "the first run's include file");
    for (bool firstClosed : {false, true}) {
        SCOPED_TRACE(firstClosed ? "closed" : "open");
        if (firstClosed) closeChannel(table, 1);
        ChannelTable second;
        EXPECT_FATAL(openChannel(second, 1, "x.inc"), "Permission denied");
        EXPECT_FALSE(second.openChannels[1]);
        EXPECT_EQ(readFile("x.inc"), firstClosed ? "the first run's include file\r\n" : "");
    }
    closeAllChannels(table);
    ChannelTable later;
    openChannel(later, 1, "x.inc");
    EXPECT_EQ(readFile("x.inc"), "") << "a run that has ended holds nothing";
    closeAllChannels(later);
}

// Devices are shared by every run and hold no bytes to lose: not locked.
TEST_F(ChannelFiles, TwoRunsMayWriteToOneDevice)
{
    fs::create_symlink("/dev/null", "null.dec");
    openChannel(table, 2, "null.dec");
    ChannelTable second;
    openChannel(second, 2, "/dev/null");
    writeLine(second, 2, "gone");
    EXPECT_FALSE(closeAllChannels(second));
}

// ---- Moving from one file to another -------------------------------------------

// Within one file lines wait in the buffer; moving on to write another file
// writes out the one left, so a later failure elsewhere cannot cost it bytes.
TEST_F(ChannelFiles, MovingOnToAnotherFileWritesOutTheOneLeft)
{
    openChannel(table, 1, "a.inc");
    openChannel(table, 2, "a.dec");
    writeLine(table, 1, "header");
    writeLine(table, 1, "comment");
    EXPECT_EQ(readFile("a.inc"), "") << "a line written out on its own";
    writeLine(table, 2, "declarations");
    EXPECT_EQ(readFile("a.inc"), "header\r\ncomment\r\n");
    writeLine(table, 2, "objects");
    EXPECT_EQ(readFile("a.dec"), "");
    writeLine(table, 1, "grid");
    EXPECT_EQ(readFile("a.dec"), "declarations\r\nobjects\r\n");
    EXPECT_EQ(readFile("a.inc"), "header\r\ncomment\r\n");
    closeChannel(table, 1);
    EXPECT_EQ(readFile("a.inc"), "header\r\ncomment\r\ngrid\r\n");
    // Closing a channel is no move: nothing of the other one is written out.
    writeString(channel(table, 2), "textures");
    closeChannel(table, 2);
    EXPECT_EQ(readFile("a.dec"), "declarations\r\nobjects\r\ntextures");
}

// The file left is written out when the run moves on, and its failure ends the
// run there, before anything is written to the next file.
TEST_F(ChannelFiles, AFileThatCannotTakeItsBytesFailsAsTheRunMovesOn)
{
    fs::create_symlink("/dev/full", "full.inc");
    openChannel(table, 1, "full.inc");
    openChannel(table, 2, "kept.dec");
    writeLine(table, 1, "header");
    EXPECT_FATAL(channel(table, 2), "Disk full");
    EXPECT_EQ(closeAllChannels(table), std::nullopt) << "the full file was written to again";
    EXPECT_EQ(readFile("kept.dec"), "");
}

// ---- Names and places the file system refuses --------------------------------

struct Refusal {
    const char* what;
    std::string name;
    const char* message;
};

TEST_F(ChannelFiles, RefusedNamesEndWithTheirMessageAndKeepEarlierFiles)
{
    fs::create_directory("a-directory");
    makeFile("plain-file", "");
    fs::create_symlink("loop", "loop");
    std::string longPath;  // short parts, too many of them
    while (longPath.size() < 5000) longPath += "d/";
    longPath += "x.dec";
    const Refusal refusals[] = {
        {"missing directory", "no-such-dir/x.dec", "Path not found"},
        {"a file used as a directory", "plain-file/x.dec", "Path not found"},
        {"a link to itself", "loop", "Path not found"},
        {"a directory in place of the file", "a-directory", "Path/File access error"},
        {"a name longer than a directory entry", std::string(300, 'n') + ".dec", "Bad file name"},
        {"a path longer than the system takes", longPath, "Bad file name"},
        {"a NUL inside the name", std::string("x\0y.dec", 7), "Bad file name"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        ChannelTable run;
        openChannel(run, 1, "before.inc");
        writeLine(run, 1, "written before");
        closeChannel(run, 1);
        EXPECT_FATAL(openChannel(run, 2, refusal.name), refusal.message);
        EXPECT_FALSE(run.openChannels[2]);
        EXPECT_FALSE(closeAllChannels(run));
        EXPECT_EQ(readFile("before.inc"), "written before\r\n");
    }
    EXPECT_FALSE(fs::exists("x")) << "the part before the NUL is another file";
}

// Runs `attempt` in a child process that holds no right to write where the
// file modes forbid it (root's override is given up first), and returns the
// message it failed with, or "" when it did not fail.
std::string failureWithoutPrivilege(const std::function<void()>& attempt)
{
    int link[2];
    if (::pipe(link) != 0) return "pipe failed";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(link[0]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        std::string message;
        try {
            attempt();
        } catch (const FatalError& failure) {
            message = failure.message;
        }
        ssize_t ignored = ::write(link[1], message.data(), message.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(link[1]);
    std::string message;
    char buffer[256];
    for (ssize_t got; (got = ::read(link[0], buffer, sizeof buffer)) > 0;) message.append(buffer, got);
    ::close(link[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child could not run";
    return message;
}

TEST_F(ChannelFiles, FilesThatMayNotBeWrittenAreAccessErrors)
{
    makeFile("read-only.dec", "stays as it was");
    fs::permissions("read-only.dec", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory("closed-dir");
    fs::permissions("closed-dir", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // A file that may only be read, and a directory in which no file may be made.
    for (const char* name : {"read-only.dec", "closed-dir/new.dec"}) {
        SCOPED_TRACE(name);
        std::string message = failureWithoutPrivilege([&] {
            ChannelTable own;
            openChannel(own, 2, name);
        });
        EXPECT_EQ(message, "Path/File access error");
    }
    EXPECT_EQ(readFile("read-only.dec"), "stays as it was");
    EXPECT_FALSE(fs::exists("closed-dir/new.dec"));
}

// A program that is running holds its file against writing.
TEST_F(ChannelFiles, ARunningProgramsFileIsPermissionDenied)
{
    fs::copy_file("/bin/sleep", "busy.dec");
    fs::permissions("busy.dec", fs::perms::owner_all);
    pid_t runner = ::fork();
    if (runner == 0) {
        ::execl("./busy.dec", "busy.dec", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Wait until the copy is the running program, not merely forked.
    std::string running = (directory / "busy.dec").string();
    std::string exe = "/proc/" + std::to_string(runner) + "/exe";
    for (int tries = 0; tries < 5000; ++tries) {
        std::error_code error;
        if (fs::read_symlink(exe, error) == running) break;
        ::usleep(1000);
    }
    auto sizeBefore = fs::file_size("busy.dec");
    EXPECT_FATAL(openChannel(table, 2, "busy.dec"), "Permission denied");
    EXPECT_EQ(fs::file_size("busy.dec"), sizeBefore);
    ::kill(runner, SIGKILL);
    ::waitpid(runner, nullptr, 0);
}

// ---- Full disk and handle limits ----------------------------------------------

TEST_F(ChannelFiles, AFullDiskEndsWithDiskFullAtTheClose)
{
    openChannel(table, 1, "kept.inc");
    writeLine(table, 1, "complete");
    closeChannel(table, 1);
    fs::create_symlink("/dev/full", "full.dec");
    openChannel(table, 2, "full.dec");
    writeLine(table, 2, "never lands");
    EXPECT_FATAL(closeChannel(table, 2), "Disk full");
    EXPECT_FALSE(table.openChannels[2]);
    EXPECT_EQ(readFile("kept.inc"), "complete\r\n");
}

// A write that stops short closes the file there and then: nothing is tried
// again when the channels are closed at the end of the run.
TEST_F(ChannelFiles, AFullDiskWhileWritingClosesTheFileAtOnce)
{
    fs::create_symlink("/dev/full", "full.dec");
    openChannel(table, 1, "kept.inc");
    writeLine(table, 1, "open meanwhile");
    openChannel(table, 2, "full.dec");
    std::string line(1000, 'x');
    FatalError failure = failureOf([&] {
        for (int i = 0; i < 2000; ++i) writeLine(table, 2, line);
    });
    EXPECT_EQ(failure.message, "Disk full");
    EXPECT_EQ(closeAllChannels(table), std::nullopt) << "the full file was written to again";
    EXPECT_EQ(readFile("kept.inc"), "open meanwhile\r\n");
}

// Restores a resource limit however the test ends.
struct LimitGuard {
    int resource;
    rlimit saved{};
    explicit LimitGuard(int which) : resource(which) { ::getrlimit(resource, &saved); }
    ~LimitGuard() { ::setrlimit(resource, &saved); }
    bool lowerTo(rlim_t soft)
    {
        rlimit lowered = saved;
        lowered.rlim_cur = soft;
        return ::setrlimit(resource, &lowered) == 0;
    }
};

// A file size limit stands in for a disk that fills part way: the file
// keeps exactly what was taken, and no later close adds to it.
TEST_F(ChannelFiles, AFileKeepsWhatTheDiskTookBeforeItFilled)
{
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    std::string expected;
    openChannel(table, 2, "part.dec");
    {
        LimitGuard limit(RLIMIT_FSIZE);
        ASSERT_TRUE(limit.lowerTo(5000));
        FatalError failure = failureOf([&] {
            for (int line = 0; line < 200000; ++line) {
                std::string text = "texture line " + std::to_string(line);
                writeLine(table, 2, text);
                expected += text + "\r\n";
            }
        });
        EXPECT_EQ(failure.message, "Disk full");
    }
    EXPECT_EQ(closeAllChannels(table), std::nullopt);
    ::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(readFile("part.dec"), expected.substr(0, 5000));
}

TEST_F(ChannelFiles, NoHandleLeftIsTooManyFiles)
{
    openChannel(table, 1, "kept.inc");
    writeLine(table, 1, "complete");
    {
        LimitGuard limit(RLIMIT_NOFILE);
        // The lowest free handle number as the limit leaves no handle to take.
        int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(probe, 0);
        ::close(probe);
        ASSERT_TRUE(limit.lowerTo(static_cast<rlim_t>(probe)));
        EXPECT_FATAL(openChannel(table, 2, "new.dec"), "Too many files");
    }
    EXPECT_FALSE(table.openChannels[2]);
    closeChannel(table, 1);
    EXPECT_EQ(readFile("kept.inc"), "complete\r\n");
}

// The lock of a closed file is kept on a handle to spare, so that the next
// file opens on the channel's own handle; with none to spare, the channel's
// own handle keeps the lock (a second run could empty the file otherwise),
// and the next file finds no handle.
TEST_F(ChannelFiles, ALockIsKeptWhetherAHandleIsToSpareOrNot)
{
    for (int spare : {0, 1}) {
        SCOPED_TRACE(std::to_string(spare) + " handles to spare");
        ChannelTable run;
        openChannel(run, 1, "closed.inc");
        {
            LimitGuard limit(RLIMIT_NOFILE);
            int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            ASSERT_GE(probe, 0);
            ::close(probe);
            ASSERT_TRUE(limit.lowerTo(static_cast<rlim_t>(probe + spare)));
            closeChannel(run, 1);
            if (spare == 0)
                EXPECT_FATAL(openChannel(run, 2, "next.dec"), "Too many files");
            else
                openChannel(run, 2, "next.dec");
        }
        // Another run's handle on the closed file finds it locked.
        int other = ::open("closed.inc", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
        ::close(other);
        if (spare > 0) writeLine(run, 2, "written");
        EXPECT_FALSE(closeAllChannels(run));
        if (spare > 0) {
            EXPECT_EQ(readFile("next.dec"), "written\r\n");
        }
    }
}

// ---- Channel numbers ------------------------------------------------------------

TEST(ChannelNumbers, AChannelThatIsNotOpenIsBadFileNameOrNumber)
{
    for (bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "memory" : "files");
        ChannelTable table = inMemory ? memoryChannelTable() : ChannelTable{};
        EXPECT_FATAL(channel(table, 2), "Bad file name or number");
        EXPECT_FATAL(closeChannel(table, 3), "Bad file name or number");
        EXPECT_FATAL(channel(table, 0), "Bad file name or number");
        EXPECT_FATAL(openChannel(table, 4, "x.inc"), "Bad file name or number");
    }
}

// The address in the report names the place that failed: the same place
// always gives the same address, two places give two.
TEST_F(ChannelFiles, EachFailingPlaceHasAnAddressOfItsOwn)
{
    auto openMissing = [&] { openChannel(table, 1, "missing/a.inc"); };
    std::string first = failureOf(openMissing).location;
    std::string again = failureOf(openMissing).location;
    std::string elsewhere = failureOf([&] { openChannel(table, 1, "missing/a.inc"); }).location;
    EXPECT_EQ(first, again);
    EXPECT_NE(first, elsewhere);
    EXPECT_EQ(first.size(), 9u);
    EXPECT_EQ(first[4], ':');
}

// ---- Memory mode, in which the generators are tested --------------------------

TEST(MemoryChannels, KeepClosedFilesByNameAndRefuseOneNameTwice)
{
    ChannelTable table = memoryChannelTable();
    openChannel(table, 1, "floor.inc");
    writeLine(table, 1, "first");
    EXPECT_EQ(table.openChannels[1]->bytes, "first\r\n");
    EXPECT_FATAL(openChannel(table, 2, "floor.inc"), "File already open");
    closeChannel(table, 1);
    EXPECT_EQ(table.memoryFiles["floor.inc"], "first\r\n");
    EXPECT_FATAL(openChannel(table, 3, "floor.inc"), "File already open");
    EXPECT_EQ(table.memoryFiles["floor.inc"], "first\r\n");
}

}  // namespace

}  // namespace vexil
