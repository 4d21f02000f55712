#include "tiles/tile_grid.h"
#include "tiles/tile_run.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// No row: the outer composite is followed directly by the grout slab, whose
// sizes come from the negative total height.
TEST(TileGrid, NoRowsLeavesOnlyGroutAndBoundingBox)
{
    TileFiles files = writeTilesInMemory(tileSettings({1, 1, .1f, 2, 0, .1f}));
    EXPECT_EQ(countRuns(files.includeLines,
                        {"composite {", "    // optional grout", "    object {",
                         "       box { UnitBox scale < 1.05 -.05  .05 >  translate < .55 -.55  .05 > }  "}),
              1);
    EXPECT_EQ(countRuns(files.includeLines, {"  composite {"}), 0);
    EXPECT_EQ(files.includeLines.back(), "}");
}

// No column: each row composite holds only its bounding box.
TEST(TileGrid, NoColumnsLeavesEmptyRows)
{
    TileFiles files = writeTilesInMemory(tileSettings({2, 1, .1f, 0, 2, .05f}));
    EXPECT_EQ(countRuns(files.includeLines, {"  composite {", "         bounded_by {"}), 2);
    EXPECT_TRUE(tileObjectLines(files.includeLines).empty());
}

struct PlacementCase {
    const char* what;
    TileSizes sizes;
    std::vector<std::string> objects;
};

// The variant runs on over the whole grid: rows of an odd count start
// alternately with either variant, rows of an even count all start with the
// first, and a row of one tile still alternates from row to row.
const PlacementCase placementCases[] = {
    {"two across: one variant per column",
     {2, 1, .1f, 2, 2, .05f},
     {"    object { B1 translate < 0  0 0> }", "    object { B2 translate < 2.05  0 0> }",
      "    object { B1 translate < 0  1.05 0> }", "    object { B2 translate < 2.05  1.05 0> }"}},
    {"one across: alternating rows",
     {2, 1, .1f, 1, 3, .05f},
     {"    object { B1 translate < 0  0 0> }", "    object { B2 translate < 0  1.05 0> }",
      "    object { B1 translate < 0  2.1 0> }"}},
    {"zero gap replaced by the smallest gap",
     {1, 1, .1f, 2, 1, 0},
     {"    object { B1 translate < 0  0 0> }", "    object { B2 translate < 1.0001  0 0> }"}},
    {"negative count: no tile", {2, 1, .1f, -3, 2, .05f}, {}},
    // Single-precision steps would put the third tile at .8000001.
    {"positions keep their intermediate digits",
     {.3f, .3f, .05f, 3, 3, .1f},
     {"    object { B1 translate < 0  0 0> }", "    object { B2 translate < .4  0 0> }",
      "    object { B1 translate < .8  0 0> }", "    object { B2 translate < 0  .4 0> }",
      "    object { B1 translate < .4  .4 0> }", "    object { B2 translate < .8  .4 0> }",
      "    object { B1 translate < 0  .8 0> }", "    object { B2 translate < .4  .8 0> }",
      "    object { B1 translate < .8  .8 0> }"}},
};

TEST(TileGrid, PlacesVariantsInTheOrderWritten)
{
    for (const auto& c : placementCases) {
        TileFiles files = writeTilesInMemory(tileSettings(c.sizes));
        EXPECT_EQ(tileObjectLines(files.includeLines), c.objects) << c.what;
    }
}

// Lines of the include file, each at its place: the file's six header
// lines, "composite {" at 6, then the rows, the grout and the outer closing.
struct PlacedLine {
    std::size_t index;
    std::string text;
};

struct GridLineCase {
    const char* what;
    TileSizes sizes;
    std::vector<PlacedLine> lines;
};

const GridLineCase gridLineCases[] = {
    // Two tiles of width 1 with the smallest gap: the centre carries the gap's digits.
    {"row centre with the smallest gap",
     {1, 1, .1f, 2, 1, 0},
     {{11, "         box { UnitBox scale < 1.01005  .505  .101 >  translate < .5000499  0 0 > }  "},
      {21, "         box { UnitBox scale < 1.01005  .505  .101 >  translate < .5000499  0 0 > }  "},
      {23, "translate <-.5000499  0 0>"}}},
    // One row: the centre's Y is zero and its negation is written like zero.
    {"one row centres on zero", {2, 1, .1f, 3, 1, .05f}, {{24, "translate <-2.05  0 0>"}}},
    // The factor is the single nearest 1.01: the exact 1.01 would give .5252.
    {"bounding boxes enlarged by the single factor",
     {1.04f, 1, .1f, 1, 1, .05f},
     {{10, "         box { UnitBox scale < .5251999  .505  .101 >  translate < 0  0 0 > }  "},
      {20, "         box { UnitBox scale < .5251999  .505  .101 >  translate < 0  0 0 > }  "}}},
};

TEST(TileGrid, BoundingBoxesAndCentres)
{
    for (const auto& c : gridLineCases) {
        SCOPED_TRACE(c.what);
        TileFiles files = writeTilesInMemory(tileSettings(c.sizes));
        for (const auto& line : c.lines) {
            ASSERT_LT(line.index, files.includeLines.size());
            EXPECT_EQ(files.includeLines[line.index], line.text) << "line " << line.index;
        }
    }
}

}  // namespace

}  // namespace vexil
