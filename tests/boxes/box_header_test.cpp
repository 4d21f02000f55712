// The include file's header comment and the first section of the
// declarations file: heading, edge shapes, fixed textures.

#include "boxes/box_header.h"
#include "boxes/box_run.h"
#include "output/channel_table.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// Writes the header and gives channel 1's lines; callers wrap it in
// ASSERT_NO_FATAL_FAILURE, since a missing channel ends only this function.
void writeHeader(const SceneSettings& settings, const LayoutDimensions& layout, std::vector<std::string>& lines)
{
    // The layout goes in as the caller filled it and is not worked out from the settings, so the
    // totals a test expects are its own numbers and need not fit the counts.
    RunRecords run{.settings = settings, .files = {}, .layout = layout};
    run.files.includeFileName = "wall.inc";
    run.files.declarationFileName = "wall.dec";
    ChannelTable table = memoryChannelTable();
    writeBoxHeader(table, run);
    ASSERT_TRUE(table.openChannels[1].has_value()) << "channel 1 holds the header";
    ASSERT_TRUE(table.openChannels[2].has_value()) << "channel 2 is opened with channel 1";
    EXPECT_EQ(table.openChannels[2]->bytes, "") << "nothing goes to the declarations file yet";
    lines = linesOf(table.openChannels[1]->bytes);
}

TEST(BoxHeader, CountsAndTotalsInTheComment)
{
    SceneSettings settings;
    settings.countAcross = 3;
    settings.countDown = 4;
    settings.countDeep = 2;
    LayoutDimensions layout;
    layout.boxTotalX = 8;
    layout.boxTotalY = 11;
    layout.boxTotalZ = 5;

    // The list is compared whole, so the two empty lines after the closing mark are part of the
    // header. A number keeps a place for its sign in front, which is a blank here.
    const std::vector<std::string> expected = {
        "/*           - Boxes generated with Vexil 0.1 -",
        "           3 Box(es) across  4 Box(es) down 2 Arrays deep",
        "           Total Size: X= 8 Y= 11 Z= 5 ",
        "*/",
        "",
        "",
    };
    std::vector<std::string> lines;
    ASSERT_NO_FATAL_FAILURE(writeHeader(settings, layout, lines));
    EXPECT_EQ(lines, expected);
}

// The minus sign replaces the blank that stands before a number of zero or more: eleven blanks and
// 3 in the test above become ten blanks and -3 here, so the text after the number keeps its
// column.
TEST(BoxHeader, NegativeCountTakesTheSignPosition)
{
    SceneSettings settings;
    settings.countAcross = -3;
    settings.countDown = 1;
    settings.countDeep = 0;
    LayoutDimensions layout;
    // A fraction is shown without its leading zero, so -0.5 becomes -.5. Y and Z keep their
    // defaults and are expected as 0.
    layout.boxTotalX = -0.5f;
    std::vector<std::string> lines;
    ASSERT_NO_FATAL_FAILURE(writeHeader(settings, layout, lines));
    // The checks below read up to lines[2], so a shorter header has to end the test here.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "          -3 Box(es) across  1 Box(es) down 0 Arrays deep");
    EXPECT_EQ(lines[2], "           Total Size: X=-.5 Y= 0 Z= 0 ");
}

// The section for the cube (radius .5, inner half sizes 1.5) by kind and
// random-textures answer: heading, empty, [edge shapes], empty, [fixed textures], empty.
const std::vector<std::string> edgeShapeLines = {
    "#declare S1 = quadric { Sphere scale < .5  .5  .5 > }",
    "#declare X1 = intersection { Disk_X scale < 1.5  .5  .5 > }",
    "#declare Y1 = intersection { Disk_Y scale < .5  1.5  .5 > }",
    "#declare Z1 = intersection { Disk_Z scale < .5  .5  1.5 > }",
};

// The textures differ only in red, .6 against .3. The empty line between them belongs to this
// list; the one after the second is added by the test, since it is expected without textures too.
const std::vector<std::string> fixedTextureLines = {
    "#declare Box_Texture1 =",
    "texture {",
    "    color red .6 green .5 blue .5",
    "    ambient .2",
    "    diffuse .6",
    "    phong 1",
    "    phong_size 70",
    "}",
    "",
    "#declare Box_Texture2 =",
    "texture {",
    "    color red .3 green .5 blue .5",
    "    ambient .2",
    "    diffuse .6",
    "    phong 1",
    "    phong_size 70",
    "}",
};

struct SectionCase {
    const char* boxKind;
    const char* randomTextures;
    // True for R, F and an empty answer, and also for the unrecognised kinds; B and Q go without.
    bool edgeShapes;
    // False only when the whole answer is Y or y: "yes" and an empty answer keep the textures.
    bool fixedTextures;
    bool objectsFollow;  // false for the unrecognised kind: the file ends with the section
};

class BoxDeclarationSection : public testing::TestWithParam<SectionCase> {};

TEST_P(BoxDeclarationSection, HoldsTheLinesOfItsKind)
{
    const SectionCase& c = GetParam();
    SceneSettings settings = cubeSettings();
    settings.boxKind = c.boxKind;
    settings.randomTextures = c.randomTextures;

    // R with N gives 2 + 4 + 1 + 17 + 1 = 25 lines. B with Y gives 2 + 0 + 1 + 0 + 1 = 4, since
    // the empty lines stay when the part before them is absent.
    std::vector<std::string> expected = {"// --- declared data needed for: cube.inc", ""};
    if (c.edgeShapes) expected.insert(expected.end(), edgeShapeLines.begin(), edgeShapeLines.end());
    expected.push_back("");
    if (c.fixedTextures) expected.insert(expected.end(), fixedTextureLines.begin(), fixedTextureLines.end());
    expected.push_back("");

    auto lines = linesOf(runBoxArray(settings).declarationBytes);
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(expected.size())), expected);
    if (c.objectsFollow) {
        ASSERT_GT(lines.size(), expected.size());
        EXPECT_EQ(lines[expected.size()].rfind("#declare B1 =", 0), 0u) << lines[expected.size()];
    } else {
        EXPECT_EQ(lines.size(), expected.size());
    }
}

// A pair of answers can appear only once: answersName builds the test name from these two alone,
// and GoogleTest requires the names in a suite to differ.
INSTANTIATE_TEST_SUITE_P(
    ByKindAndTextures, BoxDeclarationSection,
    testing::Values(SectionCase{"R", "N", true, true, true}, SectionCase{"R", "Y", true, false, true},
                    SectionCase{"", "", true, true, true}, SectionCase{"r", "y", true, false, true},
                    SectionCase{"R", "yes", true, true, true}, SectionCase{"F", "N", true, true, true},
                    SectionCase{"f", "Y", true, false, true}, SectionCase{"B", "N", false, true, true},
                    SectionCase{"b", "Y", false, false, true}, SectionCase{"Q", "N", false, true, true},
                    SectionCase{"q", "y", false, false, true}, SectionCase{"X", "N", true, true, false},
                    SectionCase{"RF", "Y", true, false, false}),
    [](const auto& info) { return answersName(info.param.boxKind, info.param.randomTextures); });

}  // namespace

}  // namespace vexil
