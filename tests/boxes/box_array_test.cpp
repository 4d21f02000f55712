// Whole files of a box array: the cube of 2 x 2 x 1 boxes of side 4 with
// rounded edges of radius .5 and a gap of 1 (inner half sizes 1.5, totals
// 9, 9 and 4, half sizes 2), byte for byte.

#include <gtest/gtest.h>

#include "boxes/box_array.h"
#include "boxes/box_run.h"
#include "console/fatal_error.h"
#include "driver/layout.h"
#include "driver/output_file_set.h"
#include "output/channel_table.h"

namespace {

const std::vector<std::string> cubeInclude = {
    "/*           - Boxes generated with Vexil 0.1 -",
    "           2 Box(es) across  2 Box(es) down 1 Arrays deep",
    "           Total Size: X= 9 Y= 9 Z= 4 ",
    "*/",
    "",
    "",
    "",
    "composite {",
    " composite {",
    "   composite {",
    "     object { B1 translate < 0  0  0 > }",
    "     object { B2 translate < 5  0  0 > }",
    "         bounded_by {",
    "         box { UnitBox scale < 4.545  2.02  2.02 >  translate < 2.5  0  0 > }  ",
    "         }",
    "     }",
    "   composite {",
    "     object { B1 translate < 0  5  0 > }",
    "     object { B2 translate < 5  5  0 > }",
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

const std::vector<std::string> cubeDeclarations = {
    "// --- declared data needed for: cube.inc",
    "",
    "#declare S1 = quadric { Sphere scale < .5  .5  .5 > }",
    "#declare X1 = intersection { Disk_X scale < 1.5  .5  .5 > }",
    "#declare Y1 = intersection { Disk_Y scale < .5  1.5  .5 > }",
    "#declare Z1 = intersection { Disk_Z scale < .5  .5  1.5 > }",
    "",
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
    "",
    "#declare B1 =",
    "object {",
    "  union {",
    "    box { UnitBox scale < 1.5  1.5  2 > }",
    "    box { UnitBox scale < 2  1.5  1.5 > }",
    "    box { UnitBox scale < 1.5  2  1.5 > }",
    "    quadric { S1 translate <-1.5  1.5 -1.5 > }",
    "    quadric { S1 translate <-1.5 -1.5 -1.5 > }",
    "    quadric { S1 translate < 1.5  1.5 -1.5 > }",
    "    quadric { S1 translate < 1.5 -1.5 -1.5 > }",
    "    quadric { S1 translate <-1.5  1.5  1.5 > }",
    "    quadric { S1 translate <-1.5 -1.5  1.5 > }",
    "    quadric { S1 translate < 1.5  1.5  1.5 > }",
    "    quadric { S1 translate < 1.5 -1.5  1.5 > }",
    "    intersection { X1 translate < 0  1.5 -1.5 > }",
    "    intersection { X1 translate < 0 -1.5 -1.5 > }",
    "    intersection { X1 translate < 0  1.5  1.5 > }",
    "    intersection { X1 translate < 0 -1.5  1.5 > }",
    "    intersection { Y1 translate <-1.5 0 -1.5 > }",
    "    intersection { Y1 translate < 1.5 0 -1.5 > }",
    "    intersection { Y1 translate <-1.5 0  1.5 > }",
    "    intersection { Y1 translate < 1.5 0  1.5 > }",
    "    intersection { Z1 translate <-1.5  1.5  0 > }",
    "    intersection { Z1 translate <-1.5 -1.5  0 > }",
    "    intersection { Z1 translate < 1.5  1.5  0 > }",
    "    intersection { Z1 translate < 1.5 -1.5  0 > }",
    "  }",
    "        texture { Box_Texture1 }",
    "             bounded_by {",
    "             box { UnitBox scale < 2.02  2.02  2.02 > }",
    "             }",
    "}",
    "",
    "",
    "#declare B2 =",
    "object {",
    "  union {",
    "    box { UnitBox scale < 1.5  1.5  2 > }",
    "    box { UnitBox scale < 2  1.5  1.5 > }",
    "    box { UnitBox scale < 1.5  2  1.5 > }",
    "    quadric { S1 translate <-1.5  1.5 -1.5 > }",
    "    quadric { S1 translate <-1.5 -1.5 -1.5 > }",
    "    quadric { S1 translate < 1.5  1.5 -1.5 > }",
    "    quadric { S1 translate < 1.5 -1.5 -1.5 > }",
    "    quadric { S1 translate <-1.5  1.5  1.5 > }",
    "    quadric { S1 translate <-1.5 -1.5  1.5 > }",
    "    quadric { S1 translate < 1.5  1.5  1.5 > }",
    "    quadric { S1 translate < 1.5 -1.5  1.5 > }",
    "    intersection { X1 translate < 0  1.5 -1.5 > }",
    "    intersection { X1 translate < 0 -1.5 -1.5 > }",
    "    intersection { X1 translate < 0  1.5  1.5 > }",
    "    intersection { X1 translate < 0 -1.5  1.5 > }",
    "    intersection { Y1 translate <-1.5  0 -1.5 > }",
    "    intersection { Y1 translate < 1.5  0 -1.5 > }",
    "    intersection { Y1 translate <-1.5  0  1.5 > }",
    "    intersection { Y1 translate < 1.5  0  1.5 > }",
    "    intersection { Z1 translate <-1.5  1.5  0 > }",
    "    intersection { Z1 translate <-1.5 -1.5  0 > }",
    "    intersection { Z1 translate < 1.5  1.5  0 > }",
    "    intersection { Z1 translate < 1.5 -1.5  0 > }",
    "  }",
    "        texture { Box_Texture2 }",
    "             bounded_by {",
    "             box { UnitBox scale < 2.02  2.02  2.02 > }",
    "             }",
    "}",
    "",
    "",
};

TEST(BoxArray, CubeOfRoundedBoxesGivesBothFilesExactly)
{
    BoxRun run = runBoxArray(cubeSettings());
    ASSERT_TRUE(run.includeClosed);
    ASSERT_TRUE(run.declarationsOpen);
    EXPECT_EQ(linesOf(run.includeBytes), cubeInclude);
    EXPECT_EQ(run.includeBytes, crLfText(cubeInclude));
    EXPECT_EQ(linesOf(run.declarationBytes), cubeDeclarations);
    EXPECT_EQ(run.declarationBytes, crLfText(cubeDeclarations));
}

// A typed file name whose part after the dot is "dec" names the include and
// the declarations file alike: the second open is refused before any line.
TEST(BoxArray, SameFileForIncludeAndDeclarationsIsRefusedBeforeWriting)
{
    SceneSettings settings = cubeSettings();
    settings.fileName = "cube.dec";
    OutputFileSet files = buildOutputFileSet(settings);
    LayoutDimensions layout = computeLayout(settings);
    ChannelTable table = memoryChannelTable();
    try {
        writeBoxArray(table, settings, layout, files);
        FAIL() << "the clash of names was not refused";
    } catch (const FatalError& failure) {
        EXPECT_EQ(failure.message, "File already open");
    }
    ASSERT_TRUE(table.open[1].has_value());
    EXPECT_EQ(table.open[1]->bytes, "");
    EXPECT_FALSE(table.open[2].has_value());
}

}  // namespace
