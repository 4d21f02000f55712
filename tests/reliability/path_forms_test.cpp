// File names with directory parts: a name's first dot counts in its last
// part only, so that "./floor", "../scenes/floor" and "my.scenes/floor"
// give floor.inc, floor.dec and floor.pov in that directory, named in the
// scene file and the declarations heading as typed with the extension
// after it. A name whose last part is empty ("scenes/") names no file: the
// run ends with "Bad file name" before any file is opened.

#include "reliability/run_endings.h"
#include "support/run_vexil.h"
#include "support/test_files.h"
#include "tiles/typical_floor.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace fs = std::filesystem;

namespace {

// Runs are made in `top`/work; `top` holds the directories the names lead to.
struct PathCase {
    const char* name;
    std::function<std::string(const fs::path& top)> fileName;  // the answer
    // The three names as the files write them, empty for a refused name, and
    // where the files are, under `top`.
    std::function<std::string(const fs::path&top)> includeFile, declarationFile, sceneFile;
    std::vector<std::string> placed;  // include, declarations, scene file, relative to `top`
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

auto text(const char* value)
{
    return [value](const fs::path&) { return std::string(value); };
}

auto underTop(const char* rest)
{
    return [rest](const fs::path& top) { return top.string() + rest; };
}

const PathCase pathCases[] = {
    {"CurrentDirectory",
     text("./floor"),
     text("./floor.inc"),
     text("./floor.dec"),
     text("./floor.pov"),
     {"work/floor.inc", "work/floor.dec", "work/floor.pov"}},
    {"ParentDirectory",
     text("../scenes/floor"),
     text("../scenes/floor.inc"),
     text("../scenes/floor.dec"),
     text("../scenes/floor.pov"),
     {"scenes/floor.inc", "scenes/floor.dec", "scenes/floor.pov"}},
    {"DottedDirectory",
     text("my.scenes/floor"),
     text("my.scenes/floor.inc"),
     text("my.scenes/floor.dec"),
     text("my.scenes/floor.pov"),
     {"work/my.scenes/floor.inc", "work/my.scenes/floor.dec", "work/my.scenes/floor.pov"}},
    // A dot in the last part keeps its rule: that name is the include file.
    {"DottedDirectoryAndDottedName",
     text("my.scenes/floor.x"),
     text("my.scenes/floor.x"),
     text("my.scenes/floor.dec"),
     text("my.scenes/floor.pov"),
     {"work/my.scenes/floor.x", "work/my.scenes/floor.dec", "work/my.scenes/floor.pov"}},
    {"AbsolutePath",
     underTop("/v1.0/floor"),
     underTop("/v1.0/floor.inc"),
     underTop("/v1.0/floor.dec"),
     underTop("/v1.0/floor.pov"),
     {"v1.0/floor.inc", "v1.0/floor.dec", "v1.0/floor.pov"}},
    {"EmptyLastPart", text("my.scenes/"), text(""), text(""), text(""), {}},
    {"AbsoluteEmptyLastPart", underTop("/"), text(""), text(""), text(""), {}},
};

std::vector<std::string> regularFilesUnder(const fs::path& top)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), top).string());
    std::sort(found.begin(), found.end());
    return found;
}

struct PathForms : testing::TestWithParam<PathCase> {};

TEST_P(PathForms, TakeTheFirstDotOfTheLastPart)
{
    const PathCase& path = GetParam();
    const fs::path top = freshDirectory("path-forms");
    for (const char* directory : {"work/my.scenes", "scenes", "v1.0"}) fs::create_directories(top / directory);
    const std::string fileName = path.fileName(top);

    RunSetup setup;
    setup.directory = top / "work";
    setup.input = answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", fileName});
    setup.errorApart = true;
    const ProgramRun run = runProgram(setup);
    ASSERT_FALSE(run.timedOut);

    std::vector<std::string> placed = path.placed;
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(regularFilesUnder(top), placed);
    if (path.placed.empty()) {
        EXPECT_EQ(run.exitStatus, 1);
        const RunEnding ending = endingOf(run.output + run.error);
        EXPECT_EQ(ending.message, "Bad file name") << ending.why << "\n" << escaped(run.output);
        EXPECT_EQ(run.error, "vexil: " + fileName + ": Bad file name\n");
        fs::remove_all(top);
        return;
    }

    EXPECT_EQ(run.exitStatus, 0) << run.output << run.error;
    std::vector<std::string> scene = typicalFloorSceneLines();
    scene[1] = "#include \"" + path.declarationFile(top) + "\"";
    scene[15] = "   #include \"" + path.includeFile(top) + "\"";
    EXPECT_EQ(readFile(top / path.placed[0]), crLfText(typicalFloorIncludeLines()));
    EXPECT_EQ(readFile(top / path.placed[1]), crLfText(typicalFloorDeclarationLinesFor(path.includeFile(top))));
    EXPECT_EQ(readFile(top / path.placed[2]), crLfText(scene));
    fs::remove_all(top);
}

INSTANTIATE_TEST_SUITE_P(EachForm, PathForms, testing::ValuesIn(pathCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace vexil
