// The built program in box arrays mode, answers typed from a file: the three
// files on disk for each kind of box.

#include "boxes/box_golden.h"
#include "boxes/box_sides_golden.h"
#include "support/run_vexil.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// Mode, kind, width, height, depth, radius, across, down, deep, gap,
// random textures, object name, file name.
std::vector<std::string> cubeAnswers(const std::string& kind, const std::string& fileName)
{
    return {"a", kind, "4", "4", "4", ".5", "2", "2", "1", "1", "n", "", fileName};
}

struct KindCase {
    const char* name;
    const char* kind;
    const std::vector<std::string>* declarationLines;
};

class BoxEndToEnd : public testing::TestWithParam<KindCase> {};

// The typed answers of the array of box_sides_golden.h, read as the program
// reads them, give its files on disk.
TEST_P(BoxEndToEnd, WritesTheThreeFiles)
{
    const KindCase& c = GetParam();
    auto dir = freshDirectory(std::string("boxes-") + c.name);
    ProgramRun run = runVexil(answerFile({"a", c.kind, "1", "2", "3", ".125", "3", "1", "2", ".3", "n", "", "sides"}),
                              dir);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    EXPECT_EQ(readFile(dir / "sides.inc"), crLfText(sidesIncludeLines));
    // Channel 2 was left open by the generator and closed at the end of the run.
    EXPECT_EQ(readFile(dir / "sides.dec"), crLfText(*c.declarationLines));

    // The camera stands back three times the larger total, 3.6 across: 3 x
    // 3.5999999046 lies halfway between two singles and is stored as the even
    // one, 10.7999992371.
    auto scene = crLfLines(readFile(dir / "sides.pov"));
    ASSERT_EQ(scene.size(), 19u);
    EXPECT_EQ(scene[1], "#include \"sides.dec\"");
    EXPECT_EQ(scene[4], "  location <0 0 -10.8 >");
    EXPECT_EQ(scene[15], "   #include \"sides.inc\"");
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoxEndToEnd,
                         testing::Values(KindCase{"RoundedBox", "r", &sidesRoundedBoxDeclarationLines},
                                         KindCase{"Frame", "F", &sidesFrameDeclarationLines},
                                         KindCase{"PlainBox", "b", &sidesPlainBoxDeclarationLines},
                                         KindCase{"Sphere", "Q", &sidesSphereDeclarationLines}),
                         [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// The cube of rounded boxes on disk, held against its expected lines.
TEST(BoxEndToEndFiles, CubeOfRoundedBoxesOnDisk)
{
    auto dir = freshDirectory("boxes-cube");
    ProgramRun run = runVexil(answerFile(cubeAnswers("", "cube")), dir);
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
    ProgramRun run = runVexil(answerFile({"a", "r", "4", "4", "4", ".5", "3", "2", "2", "1", "y", "Cube", "cube"}),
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
