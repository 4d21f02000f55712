// Whole files of box arrays whose boxes have three different sides, for
// every kind of box, and a grid whose rows and layers hold odd numbers of
// boxes. Cubes hide every slip between the axes; these do not.

#include "boxes/box_run.h"
#include "boxes/box_sides_golden.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// Mode, kind, width, height, depth, radius, across, down, deep, gap, random
// textures, object name and file name of the array of box_sides_golden.h.
SceneSettings sidesSettings(const char* boxKind)
{
    SceneSettings s;
    s.modeChoice = "A";
    s.boxKind = boxKind;
    s.boxWidth = 1;
    s.boxHeight = 2;
    s.boxDepth = 3;
    s.edgeRadius = 0.125f;
    s.countAcross = 3;
    s.countDown = 1;
    s.countDeep = 2;
    s.gap = 0.3f;
    s.randomTextures = "N";
    s.fileName = "sides";
    return s;
}

struct SidesCase {
    const char* name;
    const char* boxKind;
    const std::vector<std::string>* declarationLines;
};

class BoxSides : public testing::TestWithParam<SidesCase> {};

TEST_P(BoxSides, BothFilesWhole)
{
    BoxRun run = runBoxArray(sidesSettings(GetParam().boxKind));
    ASSERT_TRUE(run.includeClosed);
    ASSERT_TRUE(run.declarationsOpen);
    EXPECT_EQ(linesOf(run.includeBytes), sidesIncludeLines);
    EXPECT_EQ(linesOf(run.declarationBytes), *GetParam().declarationLines);
    EXPECT_EQ(run.declarationBytes, crLfText(*GetParam().declarationLines));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BoxSides,
                         testing::Values(SidesCase{"RoundedBox", "R", &sidesRoundedBoxDeclarationLines},
                                         SidesCase{"Frame", "F", &sidesFrameDeclarationLines},
                                         SidesCase{"PlainBox", "B", &sidesPlainBoxDeclarationLines},
                                         SidesCase{"Sphere", "Q", &sidesSphereDeclarationLines}),
                         [](const testing::TestParamInfo<SidesCase>& info) { return std::string(info.param.name); });

TEST(BoxSidesGrid, CheckerboardAndTextureNumbersRunOnIntoTheNextLayer)
{
    SceneSettings settings = sidesSettings("R");
    settings.countDown = 3;
    settings.randomTextures = "Y";
    settings.objectName = "Crate";
    settings.fileName = "crate";
    BoxRun run = runBoxArray(settings);
    ASSERT_TRUE(run.includeClosed);
    EXPECT_EQ(linesOf(run.includeBytes), crateGridIncludeLines);
    EXPECT_EQ(run.includeBytes, crLfText(crateGridIncludeLines));
}

}  // namespace

}  // namespace vexil
