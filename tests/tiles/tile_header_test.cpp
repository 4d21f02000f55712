/*
 * Runs the whole tile set in memory and compares single lines of the two files: the counts, totals
 * and heading, and the edge shapes. One test takes an ordinary floor; the other goes through a
 * table of negative counts, a zero radius and radii beyond half the tile. Both find lines by
 * position, so a line added higher up in either file shifts the indexes.
 */
#include "tiles/tile_header.h"
#include "tiles/tile_run.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

const TileSizes fourByThree{2, 1, .1f, 4, 3, .05f};

// Tiles 2 by 1, edge radius .1, 4 across and 3 down, gap .05: the counts and
// totals in the header and the three edge shapes.
TEST(TileHeader, FourAcrossThreeDownHeaderAndShapes)
{
    TileFiles files = writeTilesInMemory(tileSettings(fourByThree));
    ASSERT_GE(files.includeLines.size(), 6u);
    ASSERT_GE(files.declarationLines.size(), 5u);

    EXPECT_EQ(files.includeLines[1], "           4 Tiles across  3 Tiles down");
    // Across, 4 tiles of 2 and 3 gaps of .05 make 8.15; down, 3 of 1 and 2 gaps make 3.1; the
    // thickness is twice the radius.
    EXPECT_EQ(files.includeLines[2], "           Total Size: X= 8.15 Y= 3.1 Z= .2 ");
    EXPECT_EQ(files.declarationLines[2], "#declare S1 = quadric { Sphere scale < .1  .1  .1 > }");
    // Half the width less the radius: 2 / 2 - .1 = .9. U1 takes half the height the same way: 1 /
    // 2 - .1 = .4.
    EXPECT_EQ(files.declarationLines[3], "#declare R1 = intersection { Disk_X scale < .9  .1  .1 > }");
    EXPECT_EQ(files.declarationLines[4], "#declare U1 = intersection { Disk_Y scale < .1  .4  .1 > }");
}

struct HeaderLineCase {
    const char* what;
    TileSizes sizes;
    const char* fileName;
    bool inInclude;  // otherwise in the declarations file
    std::size_t index;
    const char* text;
};

// Answers that are never validated are written as they stand.
const HeaderLineCase headerLineCases[] = {
    {"negative count across", {2, 1, .1f, -2, 3, .05f}, "floor", true, 1, "          -2 Tiles across  3 Tiles down"},
    {"negative count down", {2, 1, .1f, 4, -1, .05f}, "floor", true, 1, "           4 Tiles across -1 Tiles down"},
    {"zero edge radius: thickness",
     {2, 1, 0, 4, 3, .05f},
     "floor",
     true,
     2,
     "           Total Size: X= 8.15 Y= 3.1 Z= 0 "},
    {"zero edge radius: corner sphere",
     {2, 1, 0, 4, 3, .05f},
     "floor",
     false,
     2,
     "#declare S1 = quadric { Sphere scale < 0  0  0 > }"},
    {"edge radius beyond half the width",
     {1, 1, .6f, 2, 2, .05f},
     "floor",
     false,
     3,
     "#declare R1 = intersection { Disk_X scale <-.1  .6  .6 > }"},
    {"edge radius beyond half the height",
     {1, 1, .6f, 2, 2, .05f},
     "floor",
     false,
     4,
     "#declare U1 = intersection { Disk_Y scale < .6 -.1  .6 > }"},
    {"heading names the include file with its extension",
     {2, 1, .1f, 1, 1, .05f},
     "scene.inc",
     false,
     0,
     "// --- declared data needed for: scene.inc"},
};

TEST(TileHeader, WritesAnswersAsTheyStand)
{
    for (const auto& c : headerLineCases) {
        TileFiles files = writeTilesInMemory(tileSettings(c.sizes, c.fileName));
        // Refers into files without a copy, so files must outlive the checks.
        const auto& lines = c.inInclude ? files.includeLines : files.declarationLines;
        // A file too short ends the whole test, later cases included; a wrong line lets them go
        // on.
        ASSERT_GT(lines.size(), c.index) << c.what;
        EXPECT_EQ(lines[c.index], c.text) << c.what;
    }
}

}  // namespace

}  // namespace vexil
