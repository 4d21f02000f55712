// The declarations of the two variants B1 and B2 in the declarations file.

#include "boxes/box_run.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The empty lines written after B1 count as part of first; second holds all the rest of the file.
struct Variants {
    std::vector<std::string> first, second;
};

// The lines from "#declare B1" up to "#declare B2", and from there to the end.
Variants variantsOf(const SceneSettings& settings)
{
    auto lines = linesOf(runBoxArray(settings).declarationBytes);
    auto starts = [](std::string_view prefix) {
        return [prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; };
    };
    // The blank after the name ends it, so a longer name that merely begins with B1 does not
    // match.
    auto first = std::find_if(lines.begin(), lines.end(), starts("#declare B1 "));
    auto second = std::find_if(lines.begin(), lines.end(), starts("#declare B2 "));
    EXPECT_NE(first, lines.end());
    EXPECT_NE(second, lines.end());
    return {{first, second}, {second, lines.end()}};
}

// Everything else comes from cubeSettings: side 4 and radius .5, so the half sizes are 2 and the
// inner half sizes 2 - .5 = 1.5.
SceneSettings withKind(const char* boxKind, const char* randomTextures)
{
    SceneSettings settings = cubeSettings();
    settings.boxKind = boxKind;
    settings.randomTextures = randomTextures;
    return settings;
}

// Boxes of side 4 with radius 1: inner half sizes 1, half sizes 2.
TEST(BoxObjects, RoundedBoxLinesOfBothVariants)
{
    SceneSettings settings = withKind("R", "N");
    settings.edgeRadius = 1;
    Variants v = variantsOf(settings);
    // The count fixes the positions read below: after three opening lines come the three body
    // boxes at 3 to 5, the eight corners at 6 to 13, the X1 edges at 14 to 17, the Y1 edges at 18
    // to 21, and the Z1 edges from 22.
    ASSERT_EQ(v.first.size(), 34u);
    ASSERT_EQ(v.second.size(), 34u);
    for (const auto* lines : {&v.first, &v.second}) {
        // This body box reaches the faces along z: the inner half size 4 / 2 - 1 = 1 in x and y,
        // the full half size 2 in z.
        EXPECT_EQ((*lines)[3], "    box { UnitBox scale < 1  1  2 > }");
        EXPECT_EQ((*lines)[6], "    quadric { S1 translate <-1  1 -1 > }");
        EXPECT_EQ((*lines)[14], "    intersection { X1 translate < 0  1 -1 > }");
        EXPECT_EQ((*lines)[22], "    intersection { Z1 translate <-1  1  0 > }");
    }
    // The first variant's zero follows the x item's own blank; the second's has one more.
    EXPECT_EQ(v.first[18], "    intersection { Y1 translate <-1 0 -1 > }");
    EXPECT_EQ(v.second[18], "    intersection { Y1 translate <-1  0 -1 > }");
}

struct CountCase {
    const char* boxKind;
    const char* randomTextures;
    // A rounded box with fixed textures takes 34 lines. Random textures drop the texture line and
    // a frame drops the three body boxes, so a frame with random textures has 34 - 1 - 3 = 30.
    std::size_t linesPerVariant;
};

class BoxObjectLineCount : public testing::TestWithParam<CountCase> {};

TEST_P(BoxObjectLineCount, RoundedKindsEndWithTwoEmptyLinesAndWearTheirTexture)
{
    const CountCase& c = GetParam();
    SceneSettings settings = withKind(c.boxKind, c.randomTextures);
    Variants v = variantsOf(settings);
    // Looking at the first letter is enough for the N and Y used below. A case with "yes" or an
    // empty answer would count as untextured here, although the section before the variants keeps
    // the fixed textures for both.
    const bool textured = c.randomTextures[0] == 'N';
    const std::pair<const std::vector<std::string>*, const char*> variants[] = {
        {&v.first, "        texture { Box_Texture1 }"}, {&v.second, "        texture { Box_Texture2 }"}};
    for (const auto& [lines, textureLine] : variants) {
        ASSERT_EQ(lines->size(), c.linesPerVariant);
        EXPECT_EQ(std::count(lines->begin(), lines->end(), textureLine), textured ? 1 : 0);
        EXPECT_EQ((*lines)[lines->size() - 3], "}");
        EXPECT_EQ((*lines)[lines->size() - 2], "");
        EXPECT_EQ((*lines)[lines->size() - 1], "");
    }
}

INSTANTIATE_TEST_SUITE_P(RoundedAndFrame, BoxObjectLineCount,
                         testing::Values(CountCase{"R", "N", 34}, CountCase{"R", "Y", 33}, CountCase{"", "N", 34},
                                         CountCase{"F", "N", 31}, CountCase{"F", "Y", 30}),
                         [](const auto& info) { return answersName(info.param.boxKind, info.param.randomTextures); });

TEST(BoxObjects, FrameHasNoBodyBoxes)
{
    Variants v = variantsOf(withKind("F", "N"));
    ASSERT_GE(v.first.size(), 4u);
    EXPECT_EQ(v.first[2], "  union {");
    EXPECT_EQ(v.first[3], "    quadric { S1 translate <-1.5  1.5 -1.5 > }");
    // A body box that spans only the inner size in x would start with 1.5, the half size 2 less
    // the radius .5.
    for (const auto& line : v.first) EXPECT_EQ(line.find("box { UnitBox scale < 1.5"), std::string::npos) << line;
}

TEST(BoxObjects, PlainBoxWithFixedTextures)
{
    const std::vector<std::string> first = {
        "#declare B1 = object {", "   box { UnitBox scale < 2  2  2 > }", "        texture { Box_Texture1 }", "}", "",
    };
    // B2 is followed by two empty lines and B1 by one, unlike the rounded kinds, where both
    // variants end with two.
    const std::vector<std::string> second = {
        "#declare B2 = object {",
        "   box { UnitBox scale < 2  2  2 > }",
        "        texture { Box_Texture2 }",
        "}",
        "",
        "",
    };
    Variants v = variantsOf(withKind("B", "N"));
    EXPECT_EQ(v.first, first);
    EXPECT_EQ(v.second, second);
}

TEST(BoxObjects, SphereWithRandomTexturesCarriesNoTexture)
{
    SceneSettings settings = withKind("Q", "Y");
    settings.boxDepth = 1;  // an ellipsoid: the half sizes are taken per axis
    const std::vector<std::string> first = {
        "#declare B1 = object {",
        "   quadric { Sphere scale < 2  2  .5 > }",
        "}",
        "",
    };
    const std::vector<std::string> second = {
        "#declare B2 = object {", "   quadric { Sphere scale < 2  2  .5 > }", "}", "", "",
    };
    Variants v = variantsOf(settings);
    EXPECT_EQ(v.first, first);
    EXPECT_EQ(v.second, second);
}

// An unrecognised kind declares neither variant, yet the grid still places both.
TEST(BoxObjects, UnrecognisedKindDeclaresNothingButTheGridIsWritten)
{
    // The bytes are searched directly because variantsOf reports a failure when a declaration is
    // not found.
    BoxRun run = runBoxArray(withKind("X", "N"));
    EXPECT_EQ(run.declarationBytes.find("#declare B1"), std::string::npos);
    EXPECT_EQ(run.declarationBytes.find("#declare B2"), std::string::npos);
    EXPECT_NE(run.declarationBytes.find("#declare Z1 ="), std::string::npos);
    // includeBytes stays empty unless the file was closed, so the searches below would say nothing
    // about the grid.
    ASSERT_TRUE(run.includeClosed);
    // One step is side 4 plus gap 1, so the box that is second both across and down stands at 5,
    // 5, 0. The CR LF in the search also fixes the end of the line.
    EXPECT_NE(run.includeBytes.find("     object { B1 translate < 0  0  0 > }\r\n"), std::string::npos);
    EXPECT_NE(run.includeBytes.find("     object { B2 translate < 5  5  0 > }\r\n"), std::string::npos);
}

}  // namespace

}  // namespace vexil
