// The grid of boxes in the include file: nested composites, object lines,
// bounding boxes and the centring translation.

#include "boxes/box_run.h"

#include <string_view>

#include <gtest/gtest.h>

namespace vexil {

namespace {

constexpr std::size_t headerLineCount = 6;

// The include file's lines after its header comment.
std::vector<std::string> gridLines(const SceneSettings& settings)
{
    BoxRun run = runBoxArray(settings);
    EXPECT_TRUE(run.includeClosed);
    EXPECT_TRUE(run.declarationsOpen) << "channel 2 stays open for the random textures";
    auto lines = linesOf(run.includeBytes);
    EXPECT_GE(lines.size(), headerLineCount);
    if (lines.size() < headerLineCount) return {};
    return {lines.begin() + headerLineCount, lines.end()};
}

std::vector<std::string> objectLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> objects;
    for (const auto& line : lines)
        if (line.rfind("     object { ", 0) == 0) objects.push_back(line);
    return objects;
}

TEST(BoxGrid, CubeWithRandomTexturesNamedCube)
{
    SceneSettings settings = cubeSettings();
    settings.objectName = "Cube";
    settings.randomTextures = "Y";
    const std::vector<std::string> expected = {
        "",
        "composite {",
        " composite {",
        "   composite {",
        "     object { Cube1 texture { CubeTex1 } translate < 0  0  0 > }",
        "     object { Cube2 texture { CubeTex2 } translate < 5  0  0 > }",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545  2.02  2.02 >  translate < 2.5  0  0 > }  ",
        "         }",
        "     }",
        "   composite {",
        "     object { Cube1 texture { CubeTex3 } translate < 0  5  0 > }",
        "     object { Cube2 texture { CubeTex4 } translate < 5  5  0 > }",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545  2.02  2.02 >  translate < 2.5  5  0 > }  ",
        "         }",
        "     }",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545  4.545  2.02 >  translate < 2.5  2.5  0 > }  ",
        "         }",
        "   }",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545  4.545  2.02 >  translate < 2.5  2.5  0 > }  ",
        "         }",
        "translate <-2.5 -2.5  0 >",
        "}",
    };
    BoxRun run = runBoxArray(settings);
    auto lines = linesOf(run.includeBytes);
    ASSERT_EQ(lines.size(), headerLineCount + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + headerLineCount, lines.end()), expected);
    EXPECT_TRUE(run.includeBytes.ends_with("translate <-2.5 -2.5  0 >\r\n}\r\n"));
}

// Three across, two down, two deep: with an odd count across the rows start
// alternately with B1 and B2, and the variant and the counter run on across
// rows and layers. No object name: the texture references are bare TexN.
TEST(BoxGrid, VariantsAndCountersRunOnOverTheWholeGrid)
{
    SceneSettings settings = cubeSettings();
    settings.countAcross = 3;
    settings.countDown = 2;
    settings.countDeep = 2;
    settings.randomTextures = "y";
    const std::vector<std::string> expected = {
        "     object { B1 texture { Tex1 } translate < 0  0  0 > }",
        "     object { B2 texture { Tex2 } translate < 5  0  0 > }",
        "     object { B1 texture { Tex3 } translate < 10  0  0 > }",
        "     object { B2 texture { Tex4 } translate < 0  5  0 > }",
        "     object { B1 texture { Tex5 } translate < 5  5  0 > }",
        "     object { B2 texture { Tex6 } translate < 10  5  0 > }",
        "     object { B1 texture { Tex7 } translate < 0  0  5 > }",
        "     object { B2 texture { Tex8 } translate < 5  0  5 > }",
        "     object { B1 texture { Tex9 } translate < 10  0  5 > }",
        "     object { B2 texture { Tex10 } translate < 0  5  5 > }",
        "     object { B1 texture { Tex11 } translate < 5  5  5 > }",
        "     object { B2 texture { Tex12 } translate < 10  5  5 > }",
    };
    EXPECT_EQ(objectLines(gridLines(settings)), expected);
}

TEST(BoxGrid, OneAcrossStillAlternatesFromRowToRow)
{
    SceneSettings settings = cubeSettings();
    settings.countAcross = 1;
    settings.countDown = 3;
    const std::vector<std::string> expected = {
        "     object { B1 translate < 0  0  0 > }",
        "     object { B2 translate < 0  5  0 > }",
        "     object { B1 translate < 0  10  0 > }",
    };
    EXPECT_EQ(objectLines(gridLines(settings)), expected);
}

// One box: every centre is 0, and the negated zeros of the last translation
// are shown like zero.
TEST(BoxGrid, SingleBox)
{
    SceneSettings settings = cubeSettings();
    settings.countAcross = 1;
    settings.countDown = 1;
    const std::vector<std::string> expected = {
        "",
        "composite {",
        " composite {",
        "   composite {",
        "     object { B1 translate < 0  0  0 > }",
        "         bounded_by {",
        "         box { UnitBox scale < 2.02  2.02  2.02 >  translate < 0  0  0 > }  ",
        "         }",
        "     }",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 2.02  2.02  2.02 >  translate < 0  0  0 > }  ",
        "         }",
        "   }",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 2.02  2.02  2.02 >  translate < 0  0  0 > }  ",
        "         }",
        "translate < 0  0  0 >",
        "}",
    };
    EXPECT_EQ(gridLines(settings), expected);
}

// No layer: the outer composite holds nothing but its closing; the depth
// total is then -gap.
TEST(BoxGrid, NoLayers)
{
    SceneSettings settings = cubeSettings();
    settings.countDeep = 0;
    const std::vector<std::string> expected = {
        "",
        "composite {",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545  4.545 -.505 >  translate < 2.5  2.5 -2.5 > }  ",
        "         }",
        "translate <-2.5 -2.5  2.5 >",
        "}",
    };
    EXPECT_EQ(gridLines(settings), expected);
}

// No rows in two layers: each layer opens and closes at once.
TEST(BoxGrid, NoRowsInTwoLayers)
{
    SceneSettings settings = cubeSettings();
    settings.countDown = 0;
    settings.countDeep = 2;
    const std::vector<std::string> expected = {
        "",
        "composite {",
        " composite {",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545 -.505  2.02 >  translate < 2.5 -2.5  0 > }  ",
        "         }",
        "   }",
        "",
        " composite {",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545 -.505  2.02 >  translate < 2.5 -2.5  5 > }  ",
        "         }",
        "   }",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545 -.505  4.545 >  translate < 2.5 -2.5  2.5 > }  ",
        "         }",
        "translate <-2.5  2.5 -2.5 >",
        "}",
    };
    EXPECT_EQ(gridLines(settings), expected);
}

// The largest centres any answers give: a total is at most the largest
// single and a half size at most half of it, so a centre, total / 2 - half,
// reaches the largest single only with no box across (total -gap) and the
// gap and width at their largest. The layer's and the grid's bounding boxes
// and the centring shift stay in the single range there, and the grid is
// written whole; such a run ends at the camera, beyond it.
TEST(BoxGrid, TheLargestCentresStayInTheSingleRange)
{
    SceneSettings settings = cubeSettings();
    settings.boxWidth = settings.boxHeight = settings.gap = 3.40282347e38f;
    settings.boxDepth = 1;
    settings.countAcross = 0;
    settings.countDown = 0;
    settings.countDeep = 1;
    const std::string bound =
        "         box { UnitBox scale <-1.718426E+38 -1.718426E+38  .505 >  translate <-3.402823E+38 -3.402823E+38  0 "
        "> }  ";
    const std::vector<std::string> expected = {
        "",
        "composite {",
        " composite {",
        "",
        "         bounded_by {",
        bound,
        "         }",
        "   }",
        "",
        "         bounded_by {",
        bound,
        "         }",
        "translate < 3.402823E+38  3.402823E+38  0 >",
        "}",
    };
    EXPECT_EQ(gridLines(settings), expected);
    const BoxRun current = runBoxArray(settings, SceneLanguage::version37);
    EXPECT_TRUE(current.includeClosed);
    EXPECT_TRUE(current.includeBytes.ends_with("\r\n\r\ntranslate <3.402823E+38, 3.402823E+38, 0>\r\n}\r\n"));
}

// More boxes than a 16-bit counter holds: the texture references keep
// counting 1, 2, 3 ... in the order the boxes are written.
TEST(BoxGrid, TextureNumbersDoNotWrapBeyond32767Boxes)
{
    SceneSettings settings = cubeSettings();
    settings.boxWidth = 1;
    settings.boxHeight = 1;
    settings.boxDepth = 1;
    settings.countAcross = 200;
    settings.countDown = 200;
    settings.countDeep = 1;
    settings.randomTextures = "Y";
    BoxRun run = runBoxArray(settings);
    ASSERT_TRUE(run.includeClosed);
    const std::string_view bytes = run.includeBytes;

    // Walk the object lines in place rather than copying two megabytes of lines.
    const std::string_view lead = "     object { ";
    const std::string_view reference = " texture { Tex";
    std::int64_t expectedNumber = 1;
    std::string_view line32768, lastLine;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string_view::npos);
        std::string_view line = bytes.substr(start, end - start);
        start = end + 2;
        if (!line.starts_with(lead)) continue;
        std::size_t at = line.find(reference);
        ASSERT_NE(at, std::string_view::npos) << line;
        std::size_t digits = at + reference.size();
        std::size_t close = line.find(' ', digits);
        ASSERT_EQ(line.substr(digits, close - digits), std::to_string(expectedNumber)) << line;
        if (expectedNumber == 32768) line32768 = line;
        lastLine = line;
        ++expectedNumber;
    }
    EXPECT_EQ(expectedNumber - 1, 40000);
    // Box 32768 is the 168th of row 164; each box lies 2 further than the one before.
    EXPECT_EQ(line32768, "     object { B2 texture { Tex32768 } translate < 334  326  0 > }");
    EXPECT_EQ(lastLine, "     object { B2 texture { Tex40000 } translate < 398  398  0 > }");
}

}  // namespace

}  // namespace vexil
