// The built program in box arrays mode, answers typed from a file: the three
// files on disk for each kind of box.

#include <gtest/gtest.h>

#include "boxes/box_array.h"
#include "boxes/box_golden.h"
#include "boxes/box_run.h"
#include "support/run_vexil.h"

namespace vexil {

namespace {

// Mode, kind, width, height, depth, radius, across, down, deep, gap,
// random textures, object name, file name.
std::vector<std::string> cubeAnswers(const std::string& kind, const std::string& fileName)
{
    return {"a", kind, "4", "4", "4", ".5", "2", "2", "1", "1", "n", "", fileName};
}

struct KindCase {
    const char* kind;
    const char* fileName;
};

class BoxEndToEnd : public testing::TestWithParam<KindCase> {};

TEST_P(BoxEndToEnd, WritesTheThreeFiles)
{
    const KindCase& c = GetParam();
    auto dir = freshDirectory(std::string("boxes-") + c.fileName);
    VexilRun run = runVexil(answerFile(cubeAnswers(c.kind, c.fileName)), dir);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    // The same answers given to the generator in memory.
    SceneSettings settings = cubeSettings();
    settings.boxKind = c.kind;
    settings.fileName = c.fileName;
    BoxRun expected = runBoxArray(settings);

    const std::string name = c.fileName;
    EXPECT_EQ(readFile(dir / (name + ".inc")), expected.includeBytes);
    // Channel 2 was left open by the generator and closed at the end of the run.
    EXPECT_EQ(readFile(dir / (name + ".dec")), expected.declarationBytes);

    auto scene = crLfLines(readFile(dir / (name + ".pov")));
    ASSERT_EQ(scene.size(), 19u);
    EXPECT_EQ(scene[1], "#include \"" + name + ".dec\"");
    EXPECT_EQ(scene[4], "  location <0 0 -27 >");
    EXPECT_EQ(scene[15], "   #include \"" + name + ".inc\"");
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoxEndToEnd, testing::Values(
    KindCase{"r", "rounded"}, KindCase{"F", "frame"}, KindCase{"b", "plain"}, KindCase{"Q", "sphere"}));

// The cube of rounded boxes on disk, held against its expected lines.
TEST(BoxEndToEndFiles, CubeOfRoundedBoxesOnDisk)
{
    auto dir = freshDirectory("boxes-cube");
    VexilRun run = runVexil(answerFile(cubeAnswers("", "cube")), dir);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(readFile(dir / "cube.inc"), crLfText(cubeIncludeLines));
    EXPECT_EQ(readFile(dir / "cube.dec"), crLfText(cubeDeclarationLines));
    std::filesystem::remove_all(dir);
}

// The k-th box of the grid names the k-th random texture, and the textures
// are declared in the same order: every reference has its declaration.
TEST(BoxEndToEndFiles, RandomTextureReferencesMatchTheirDeclarations)
{
    auto dir = freshDirectory("boxes-random");
    VexilRun run = runVexil(answerFile({"a", "r", "4", "4", "4", ".5", "3", "2", "2", "1", "y", "Cube", "cube"}),
                            dir);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    std::vector<std::string> referenced, declared, expected;
    for (const auto& line : crLfLines(readFile(dir / "cube.inc"))) {
        auto at = line.find(" texture { ");
        if (at == std::string::npos) continue;
        at += 11;
        referenced.push_back(line.substr(at, line.find(' ', at) - at));
    }
    for (const auto& line : crLfLines(readFile(dir / "cube.dec"))) {
        if (!line.starts_with("#declare CubeTex")) continue;
        declared.push_back(line.substr(9, line.find(' ', 9) - 9));
    }
    for (int k = 1; k <= 12; ++k) expected.push_back("CubeTex" + std::to_string(k));
    EXPECT_EQ(referenced, expected);
    EXPECT_EQ(declared, expected);
    std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace vexil
