// The built program on a disk that fills, and under a file size limit: a
// file written before the failure keeps all its bytes, the file that failed
// keeps what the disk took, and the run ends with status 0, not by a signal.

#include "reliability/in_memory_run.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"
#include "tiles/typical_floor.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mount.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

// A tmpfs of 64 KiB on a directory of its own, gone at the end.
struct SmallDisk {
    fs::path directory = freshDirectory("small-disk");
    bool mounted = false;
    std::string why;

    SmallDisk()
    {
        mounted = ::mount("tmpfs", directory.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
        if (!mounted) why = std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (mounted) ::umount2(directory.c_str(), MNT_DETACH);
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
};

struct FullDiskCase {
    const char* what;
    std::vector<std::string> answers;
};

void PrintTo(const FullDiskCase& fullDisk, std::ostream* out) { *out << fullDisk.what; }

// Each writes a declarations file of a few KiB, then a grid far larger than the disk.
const FullDiskCase fullDiskCases[] = {
    {"tiles", {"b", "2", "1", ".1", "300", "200", ".05", "", "x"}},
    {"boxes", {"a", "r", "1", "1", "1", ".1", "20", "20", "20", ".1", "n", "", "x"}},
};

struct FullDisk : testing::TestWithParam<FullDiskCase> {};

// The declarations are written before the grid, so they are whole although
// the grid fills the disk after them.
TEST_P(FullDisk, TheDeclarationsWrittenBeforeTheGridStayWhole)
{
    SmallDisk disk;
    // Skipped where the test may not mount (a failure in CI, as every skip is).
    if (!disk.mounted) GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.why << "); the test needs root";
    RunSetup setup;
    setup.input = answerFile(GetParam().answers);
    setup.directory = disk.directory;
    ProgramRun run = runProgram(setup);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_EQ(endingOf(run.output).message, "Disk full") << run.output;
    InMemoryRun expected = runInMemory(setup.input, TimeOfDay{});
    EXPECT_EQ(readFile(disk.directory / "x.dec"), expected.files.at("x.dec"));
    if (GetParam().answers[0] == "b") {
        // The tiles' declarations are those of the typical floor, worked out by hand.
        EXPECT_EQ(readFile(disk.directory / "x.dec"), crLfText(typicalFloorDeclarationLinesFor("x.inc")));
    }
    std::string include = readFile(disk.directory / "x.inc");
    EXPECT_GT(include.size(), 32768u) << "the include file took less than half the disk";
    EXPECT_TRUE(expected.files.at("x.inc").starts_with(include)) << "the include file is not what was written";
    EXPECT_FALSE(fs::exists(disk.directory / "x.pov"));
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, FullDisk, testing::ValuesIn(fullDiskCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A limit of 100 bytes on every file the run writes, its console output
// redirected to a file among them: the console is cut at the limit without
// ending the run, and the include file keeps its first 100 bytes.
TEST(FileSizeLimit, TheConsoleMeetsItWithoutEndingTheRun)
{
    fs::path directory = freshDirectory("size-limit");
    RunSetup setup;
    setup.input = answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", "x"});
    setup.directory = directory;
    setup.fileSizeLimit = 100;
    ProgramRun run = runProgram(setup);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, 0) << "ended by a signal";
    EXPECT_EQ(run.exitStatus, 1) << "the include file's Disk full";
    InMemoryRun expected = runInMemory(setup.input, TimeOfDay{});
    EXPECT_EQ(run.output, expected.console.substr(0, 100));
    EXPECT_EQ(readFile(directory / "x.inc"), expected.files.at("x.inc").substr(0, 100));
    EXPECT_EQ(readFile(directory / "x.inc"), crLfText(typicalFloorIncludeLines()).substr(0, 100));
    EXPECT_EQ(readFile(directory / "x.dec"), "") << "the run went on past the failing include file";
    EXPECT_FALSE(fs::exists(directory / "x.pov"));
    fs::remove_all(directory);
}

}  // namespace

}  // namespace vexil
