// The order of write-out and emptying on a disk that fills. A box array keeps
// its declarations file open while the random textures are appended, and then
// opens the scene file: the textures still buffered must reach the disk, or
// fail to, before the scene file is emptied. So on a disk that has room for
// the include file but not for the textures, the run stops with "Disk full"
// while the user's old scene file is still whole: in either language, the one
// file lost is the declarations file that was being written.

#include "output/output_channel.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mount.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

// 216 boxes with random textures: an include file of some 20 KB, a
// declarations file of some 85 KB, most of it textures.
const std::vector<std::string> boxAnswers = {"a", "r", "1", "1", "1", ".1", "6", "6", "6", ".1", "y", "", "x"};

const std::string oldScene = "// the user's own scene, from an earlier run\r\n";

struct OrderCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const OrderCase& order, std::ostream* out) { *out << order.name; }

const OrderCase orderCases[] = {
    {"Version1", {}},
    {"Language37", {"--language=3.7"}},
};

constexpr std::uintmax_t page = 4096;

std::uintmax_t pagesFor(std::uintmax_t bytes) { return (bytes + page - 1) / page * page; }

struct WriteOutOrder : testing::TestWithParam<OrderCase> {};

TEST_P(WriteOutOrder, TheOldSceneFileIsKeptWhenTheTexturesFillTheDisk)
{
    const OrderCase& order = GetParam();
    // The same run on an ordinary disk, for the sizes of the files.
    RunSetup reference;
    reference.directory = freshDirectory("order-reference");
    reference.input = answerFile(boxAnswers);
    reference.arguments = order.arguments;
    ProgramRun whole = runProgram(reference);
    ASSERT_EQ(endingOf(whole.output).ending, Ending::banner) << whole.output;
    const std::string include = readFile(reference.directory / "x.inc");
    const std::uintmax_t declarations = fs::file_size(reference.directory / "x.dec");
    // All of the textures wait in one buffer until the scene file is opened.
    ASSERT_LT(declarations, fileBufferSize);

    // Room for the old scene file, the include file and two pages more: the
    // declarations before the grid fit, the textures do not.
    const std::uintmax_t size = page + pagesFor(include.size()) + 2 * page;
    ASSERT_GT(declarations, 2 * page + page);
    const fs::path directory = freshDirectory("order-disk");
    const std::string options = "size=" + std::to_string(size);
    if (::mount("tmpfs", directory.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << "); the test needs root";
    {
        std::ofstream(directory / "x.pov", std::ios::binary) << oldScene;
    }

    RunSetup setup = reference;
    setup.directory = directory;
    ProgramRun run = runProgram(setup);
    const std::string scene = readFile(directory / "x.pov"), writtenInclude = readFile(directory / "x.inc");
    const std::uintmax_t writtenDeclarations = fs::file_size(directory / "x.dec");
    ::umount2(directory.c_str(), MNT_DETACH);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(endingOf(run.output).message, "Disk full") << run.output;
    EXPECT_EQ(scene, oldScene) << "the old scene file was emptied before the declarations were safe";
    EXPECT_TRUE(writtenInclude == include) << "the include file is not whole";
    EXPECT_LT(writtenDeclarations, declarations) << "the declarations file is whole: the disk did not fill";
    fs::remove_all(reference.directory);
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, WriteOutOrder, testing::ValuesIn(orderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
