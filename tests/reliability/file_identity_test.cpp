// The built program meeting links among the names of its files. A file the
// run has written is never opened again by a later channel of the run,
// whatever path leads to it: the run ends with "File already open" before
// that file is emptied, and every file written before is whole. The line on
// standard error names the file refused, the later of the two, as the
// report's address does.

#include "reliability/in_memory_run.h"
#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"
#include "tiles/typical_floor.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> tileAnswers = {"b", "2", "1", ".1", "3", "2", ".05", "", "x"};
// In box arrays mode the declarations file is still open when the scene file is opened.
const std::vector<std::string> boxAnswers = {"a", "r", "1", "1", "1", ".1", "2", "2", "2", ".1", "n", "", "x"};

struct LinkCase {
    const char* what;
    std::vector<std::string> answers;
    std::function<void(const fs::path&)> prepare;
    std::vector<std::string> whole;           // written in full before the refusal
    std::map<std::string, std::string> kept;  // files from before the run, bytes unchanged
    std::vector<std::string> links;           // still links after the run
    const char* refused;                      // the file that the line on standard error names
};

void PrintTo(const LinkCase& link, std::ostream* out) { *out << link.what; }

// `name` -> `target`, which need not exist yet.
auto linkTo(const char* name, const char* target)
{
    return [=](const fs::path& directory) { fs::create_symlink(target, directory / name); };
}

const LinkCase linkCases[] = {
    {"a dangling link from the scene file to the include file",
     tileAnswers,
     linkTo("x.pov", "x.inc"),
     {"x.inc", "x.dec"},
     {},
     {"x.pov"},
     "x.pov"},
    {"a dangling link from the scene file to the include file, boxes",
     boxAnswers,
     linkTo("x.pov", "x.inc"),
     {"x.inc", "x.dec"},
     {},
     {"x.pov"},
     "x.pov"},
    {"a dangling link from the scene file to the declarations file",
     tileAnswers,
     linkTo("x.pov", "x.dec"),
     {"x.inc", "x.dec"},
     {},
     {"x.pov"},
     "x.pov"},
    {"a dangling link from the scene file to the declarations file, boxes",
     boxAnswers,
     linkTo("x.pov", "x.dec"),
     {"x.inc", "x.dec"},
     {},
     {"x.pov"},
     "x.pov"},
    {"a chain of links from the scene file to the include file",
     tileAnswers,
     [](const fs::path& d) {
         fs::create_symlink("y", d / "x.pov");
         fs::create_symlink("x.inc", d / "y");
     },
     {"x.inc", "x.dec"},
     {},
     {"x.pov", "y"},
     "x.pov"},
    {"a link spelling the include file through a directory",
     boxAnswers,
     [](const fs::path& d) {
         fs::create_directory(d / "sub");
         fs::create_symlink("sub/../x.inc", d / "x.pov");
     },
     {"x.inc", "x.dec"},
     {},
     {"x.pov"},
     "x.pov"},
    // The other way round: the earlier file a link to the later one, which
    // the earlier one's open makes.
    {"a dangling link from the include file to the scene file",
     tileAnswers,
     linkTo("x.inc", "x.pov"),
     {"x.inc", "x.dec"},
     {},
     {"x.inc"},
     "x.pov"},
    {"a dangling link from the declarations file to the include file",
     boxAnswers,
     linkTo("x.dec", "x.inc"),
     {},
     {},
     {"x.dec"},
     "x.dec"},
    // Both exist before the run: refused before any file is touched.
    {"a hard link between the include and the scene file",
     tileAnswers,
     [](const fs::path& d) {
         {
             std::ofstream(d / "x.inc") << "the user's own file";
         }
         fs::create_hard_link(d / "x.inc", d / "x.pov");
     },
     {},
     {{"x.inc", "the user's own file"}, {"x.pov", "the user's own file"}},
     {},
     "x.pov"},
    {"a link from the include file to an existing declarations file",
     boxAnswers,
     [](const fs::path& d) {
         {
             std::ofstream(d / "x.dec") << "the user's own file";
         }
         fs::create_symlink("x.dec", d / "x.inc");
     },
     {},
     {{"x.dec", "the user's own file"}},
     {"x.inc"},
     "x.dec"},
    {"a link from the scene file to an existing declarations file",
     boxAnswers,
     [](const fs::path& d) {
         {
             std::ofstream(d / "x.dec") << "the user's own file";
         }
         fs::create_symlink("x.dec", d / "x.pov");
     },
     {},
     {{"x.dec", "the user's own file"}},
     {"x.pov"},
     "x.pov"},
};

struct LinkedNames : testing::TestWithParam<LinkCase> {};

TEST_P(LinkedNames, AFileOfTheRunIsNeverOpenedAgain)
{
    const LinkCase& link = GetParam();
    fs::path directory = freshDirectory("links");
    link.prepare(directory);
    RunSetup setup;
    setup.input = answerFile(link.answers);
    setup.directory = directory;
    setup.errorApart = true;
    ProgramRun run = runProgram(setup);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_EQ(run.error, "vexil: " + std::string(link.refused) + ": File already open\n");
    RunEnding ending = endingOf(run.output + run.error);
    EXPECT_EQ(ending.ending, Ending::report) << ending.why << "\n" << run.output;
    EXPECT_EQ(ending.message, "File already open");

    InMemoryRun expected = runInMemory(setup.input, TimeOfDay{});
    for (const auto& name : link.whole) {
        EXPECT_EQ(readFile(directory / name), expected.files.at(name)) << name << " is not whole";
        // The tile answers are the typical floor's under the file name x, worked out by hand.
        if (link.answers == tileAnswers) {
            const auto handWorked = name == "x.inc" ? typicalFloorIncludeLines()
                                                    : typicalFloorDeclarationLinesFor("x.inc");
            EXPECT_EQ(readFile(directory / name), crLfText(handWorked)) << name;
        }
    }
    for (const auto& [name, bytes] : link.kept) EXPECT_EQ(readFile(directory / name), bytes) << name;
    for (const auto& name : link.links) EXPECT_TRUE(fs::is_symlink(directory / name)) << name;
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, LinkedNames, testing::ValuesIn(linkCases), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace

}  // namespace vexil
