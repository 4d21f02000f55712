#include "tiles/tile_objects.h"
#include "tiles/tile_run.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The declarations section before the variants has 34 lines; each variant has 20.
constexpr std::size_t firstVariantLine = 34;
constexpr std::size_t variantLength = 20;

// Line `n` (from 1) of variant `v` (0 or 1).
std::size_t variantLine(int v, std::size_t n) { return firstVariantLine + variantLength * v + n - 1; }

// Tiles 2 by 1 with edge radius .1: the core box, corners, edges and bounding
// box of both variants, which differ only in name and texture.
TEST(TileObjects, TwoByOneTileWithEdgeRadiusOneTenth)
{
    TileFiles files = writeTilesInMemory(tileSettings({2, 1, .1f, 4, 3, .05f}));
    ASSERT_EQ(files.declarationLines.size(), firstVariantLine + 2 * variantLength);

    const char* names[] = {"#declare B1 =", "#declare B2 ="};
    const char* textures[] = {"        texture { Tile_Texture1 }", "        texture { Tile_Texture2 }"};
    for (int v = 0; v < 2; ++v) {
        const auto& lines = files.declarationLines;
        EXPECT_EQ(lines[variantLine(v, 1)], names[v]);
        EXPECT_EQ(lines[variantLine(v, 4)], "    box { UnitBox scale < .9  .4  .1 > }");
        EXPECT_EQ(lines[variantLine(v, 5)], "    quadric { S1 translate <-.9  .4 0 > }");
        EXPECT_EQ(lines[variantLine(v, 6)], "    quadric { S1 translate <-.9 -.4 0 > }");
        EXPECT_EQ(lines[variantLine(v, 7)], "    quadric { S1 translate < .9  .4 0 > }");
        EXPECT_EQ(lines[variantLine(v, 8)], "    quadric { S1 translate < .9 -.4 0 > }");
        EXPECT_EQ(lines[variantLine(v, 9)], "    intersection { R1 translate < 0 .4 0 > }");
        EXPECT_EQ(lines[variantLine(v, 10)], "    intersection { R1 translate < 0 -.4 0 > }");
        EXPECT_EQ(lines[variantLine(v, 11)], "    intersection { U1 translate <-.9 0 0 > }");
        EXPECT_EQ(lines[variantLine(v, 12)], "    intersection { U1 translate < .9 0 0 > }");
        EXPECT_EQ(lines[variantLine(v, 14)], textures[v]);
        EXPECT_EQ(lines[variantLine(v, 16)], "             box { UnitBox scale < 2.02  1.01  .101 > }");
    }
}

struct ObjectLineCase {
    const char* what;
    TileSizes sizes;
    std::size_t line;  // within the first variant, from 1
    const char* text;
};

// Inner half sizes of either sign and zero: the sign takes the item's leading
// blank, and a negated zero is written like zero.
const ObjectLineCase objectLineCases[] = {
    {"negative inner half height, top edge",
     {1, 1, .6f, 1, 1, .05f},
     9,
     "    intersection { R1 translate < 0-.1 0 > }"},
    {"negative inner half height, bottom edge",
     {1, 1, .6f, 1, 1, .05f},
     10,
     "    intersection { R1 translate < 0  .1 0 > }"},
    {"negative inner half width, left edge",
     {1, 1, .6f, 1, 1, .05f},
     11,
     "    intersection { U1 translate < .1 0 0 > }"},
    {"zero inner half sizes, left-top corner", {1, 1, .5f, 1, 1, .05f}, 5, "    quadric { S1 translate < 0  0 0 > }"},
    {"zero inner half height, bottom edge",
     {1, 1, .5f, 1, 1, .05f},
     10,
     "    intersection { R1 translate < 0  0 0 > }"},
    {"zero inner half width, left edge", {1, 1, .5f, 1, 1, .05f}, 11, "    intersection { U1 translate < 0 0 0 > }"},
    // The factor is the single nearest 1.01: the exact 1.01 would give .5252.
    {"bounding box enlarged by the single factor",
     {.52f, 1, .1f, 1, 1, .05f},
     16,
     "             box { UnitBox scale < .5251999  1.01  .101 > }"},
    {"bounding box of full sizes, negative width",
     {-1, 3, .5f, 1, 1, .05f},
     16,
     "             box { UnitBox scale <-1.01  3.03  .505 > }"},
};

TEST(TileObjects, InnerHalfSizesOfAnySign)
{
    for (const auto& c : objectLineCases) {
        TileFiles files = writeTilesInMemory(tileSettings(c.sizes));
        ASSERT_GT(files.declarationLines.size(), variantLine(0, c.line)) << c.what;
        EXPECT_EQ(files.declarationLines[variantLine(0, c.line)], c.text) << c.what;
    }
}

}  // namespace

}  // namespace vexil
