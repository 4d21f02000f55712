// The declarations file in the current language: the edge shapes as the
// ray tracer's own primitives, their uses in objects, the body boxes by
// their corners, no bounding boxes, and what a size of 0 leaves out. The
// version-1 lines are those of the worked tile and box examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/stage_support.h"

namespace vexil {
namespace {

// Tile 2 by 1, radius .1: inner half sizes .9 and .4.
TEST(DeclarationLines, TileShapesAndTheFirstTile)
{
    const std::vector<std::string> version1 = {
        "// --- declared data needed for: floor.inc",
        "",
        "#declare S1 = quadric { Sphere scale < .1  .1  .1 > }",
        "#declare R1 = intersection { Disk_X scale < .9  .1  .1 > }",
        "#declare U1 = intersection { Disk_Y scale < .1  .4  .1 > }",
        "",
        "#declare B1 =",
        "object {",
        "  union {",
        "    box { UnitBox scale < .9  .4  .1 > }",
        "    quadric { S1 translate <-.9  .4 0 > }",
        "    quadric { S1 translate <-.9 -.4 0 > }",
        "    quadric { S1 translate < .9  .4 0 > }",
        "    quadric { S1 translate < .9 -.4 0 > }",
        "    intersection { R1 translate < 0 .4 0 > }",
        "    intersection { R1 translate < 0 -.4 0 > }",
        "    intersection { U1 translate <-.9 0 0 > }",
        "    intersection { U1 translate < .9 0 0 > }",
        "  }",
        "        texture { Tile_Texture1 }",
        "             bounded_by {",
        "             box { UnitBox scale < 2.02  1.01  .101 > }",
        "             }",
        "}",
        "",
        "",
    };
    const std::vector<std::string> expected = {
        "// --- declared data needed for: floor.inc",
        "",
        "#declare S1 = sphere { <0, 0, 0>, 1 scale <.1, .1, .1> }",
        "#declare R1 = cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale <.9, .1, .1> }",
        "#declare U1 = cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale <.1, .4, .1> }",
        "",
        "#declare B1 =",
        "object {",
        "  union {",
        "    box { <-.9, -.4, -.1>, <.9, .4, .1> }",
        "    object { S1 translate <-.9, .4, 0> }",
        "    object { S1 translate <-.9, -.4, 0> }",
        "    object { S1 translate <.9, .4, 0> }",
        "    object { S1 translate <.9, -.4, 0> }",
        "    object { R1 translate <0, .4, 0> }",
        "    object { R1 translate <0, -.4, 0> }",
        "    object { U1 translate <-.9, 0, 0> }",
        "    object { U1 translate <.9, 0, 0> }",
        "  }",
        "        texture { Tile_Texture1 }",
        "}",
        "",
        "",
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// A radius of 0 leaves out the corner spheres and the edges with their uses;
// the tile is its flat core box, and a union of one is an object.
TEST(DeclarationLines, ARadiusOfZeroLeavesSharpEdges)
{
    const std::vector<std::string> version1 = {
        "#declare S1 = quadric { Sphere scale < 0  0  0 > }",
        "#declare R1 = intersection { Disk_X scale < 1  0  0 > }",
        "#declare U1 = intersection { Disk_Y scale < 0  .5  0 > }",
        "#declare B1 =",
        "object {",
        "  union {",
        "    box { UnitBox scale < 1  .5  0 > }",
        "    quadric { S1 translate <-1  .5 0 > }",
        "    intersection { R1 translate < 0 .5 0 > }",
        "    intersection { U1 translate <-1 0 0 > }",
        "  }",
        "        texture { Tile_Texture1 }",
        "}",
    };
    const std::vector<std::string> expected = {
        "// S1 is left out: it has a size of 0",
        "// R1 is left out: it has a size of 0",
        "// U1 is left out: it has a size of 0",
        "#declare B1 =",
        "object {",
        "  object {",
        "    box { <-1, -.5, 0>, <1, .5, 0> }",
        "  }",
        "        texture { Tile_Texture1 }",
        "}",
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// An edge of length 0 (a radius of half the side) is left out alone; the
// corner spheres stay, two of them still a union, one an object.
TEST(DeclarationLines, AnEdgeOfLengthZeroIsLeftOut)
{
    const std::vector<std::string> version1 = {
        "#declare S1 = quadric { Sphere scale < .5  .5  .5 > }",
        "#declare X1 = intersection { Disk_X scale < 0  .5  .5 > }",
        "#declare B1 =",
        "object {",
        "  union {",
        "    quadric { S1 translate < 0  1 -1 > }",
        "    intersection { X1 translate < 0  1 -1 > }",
        "    quadric { S1 translate < 0 -1 -1 > }",
        "    intersection { X1 translate < 0 -1 -1 > }",
        "  }",
        "}",
        "#declare B2 =",
        "object {",
        "  union {",
        "    quadric { S1 translate < 0  1 -1 > }",
        "    intersection { X1 translate < 0 -1 -1 > }",
        "  }",
        "}",
    };
    const std::vector<std::string> expected = {
        "#declare S1 = sphere { <0, 0, 0>, 1 scale <.5, .5, .5> }",
        "// X1 is left out: it has a size of 0",
        "#declare B1 =",
        "object {",
        "  union {",
        "    object { S1 translate <0, 1, -1> }",
        "    object { S1 translate <0, -1, -1> }",
        "  }",
        "}",
        "#declare B2 =",
        "object {",
        "  object {",
        "    object { S1 translate <0, 1, -1> }",
        "  }",
        "}",
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// Inner half sizes 1 and the half depth 2: the first lines of the rounded
// box, and the Y edges of both variants, whose zeros are blanked differently.
TEST(DeclarationLines, RoundedBoxMembers)
{
    const std::vector<std::string> version1 = {
        "#declare Z1 = intersection { Disk_Z scale < .5  .5  1 > }",
        "#declare Y1 = intersection { Disk_Y scale < .5  1  .5 > }",
        "#declare Cube1 =",
        "object {",
        "  union {",
        "    box { UnitBox scale < 1  1  2 > }",
        "    quadric { S1 translate <-1  1 -1 > }",
        "    intersection { X1 translate < 0  1 -1 > }",
        "    intersection { Y1 translate <-1 0 -1 > }",
        "    intersection { Y1 translate <-1  0 -1 > }",
        "    intersection { Z1 translate <-1  1  0 > }",
        "  }",
        "        texture { Box_Texture1 }",
        "             bounded_by {",
        "             box { UnitBox scale < 2.02  2.02  3.03 > }",
        "             }",
        "}",
    };
    const std::vector<std::string> expected = {
        "#declare Z1 = cylinder { <0, 0, -1>, <0, 0, 1>, 1 scale <.5, .5, 1> }",
        "#declare Y1 = cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale <.5, 1, .5> }",
        "#declare Cube1 =",
        "object {",
        "  union {",
        "    box { <-1, -1, -2>, <1, 1, 2> }",
        "    object { S1 translate <-1, 1, -1> }",
        "    object { X1 translate <0, 1, -1> }",
        "    object { Y1 translate <-1, 0, -1> }",
        "    object { Y1 translate <-1, 0, -1> }",
        "    object { Z1 translate <-1, 1, 0> }",
        "  }",
        "        texture { Box_Texture1 }",
        "}",
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// A frame of radius 0 has no piece left: it holds an object that draws nothing.
TEST(DeclarationLines, AFrameWithoutPiecesDrawsNothing)
{
    const std::vector<std::string> version1 = {
        "#declare S1 = quadric { Sphere scale < 0  0  0 > }",
        "#declare X1 = intersection { Disk_X scale < 1  0  0 > }",
        "#declare B1 =",
        "object {",
        "  union {",
        "    quadric { S1 translate <-1  1 -1 > }",
        "    intersection { X1 translate < 0  1 -1 > }",
        "  }",
        "}",
    };
    auto lines = translatedLines(2, version1);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"#declare B1 =", "object {", "  object {",
                                        "    intersection { plane { x, -1 } plane { -x, -1 } }", "  }", "}"}));
}

// Plain boxes by their corners, spheres as the sphere primitive; a sphere
// with a size of 0 leaves an object that draws nothing.
TEST(DeclarationLines, PlainBoxAndSphereVariants)
{
    const std::vector<std::string> version1 = {
        "#declare B1 = object {",
        "   box { UnitBox scale < 2  2 -.5 > }",
        "        texture { Box_Texture1 }",
        "}",
        "#declare B2 = object {",
        "   quadric { Sphere scale < 2  2  .5 > }",
        "}",
        "#declare B3 = object {",
        "   quadric { Sphere scale < 2  0  .5 > }",
        "}",
    };
    const std::vector<std::string> expected = {
        "#declare B1 = object {",
        "   box { <-2, -2, .5>, <2, 2, -.5> }",
        "        texture { Box_Texture1 }",
        "}",
        "#declare B2 = object {",
        "   sphere { <0, 0, 0>, 1 scale <2, 2, .5> }",
        "}",
        "#declare B3 = object {",
        "   intersection { plane { x, -1 } plane { -x, -1 } }",
        "}",
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// Names are the user's text: a variant named like an edge shape declaration
// is written as it stands, and so is everything its union holds.
TEST(DeclarationLines, VariantNamesStayAsTyped)
{
    const std::vector<std::string> version1 = {
        "#declare S1 = quadric { Sphere scale <1 =",
        "#declare x = quadric { Sphere scale < 0  0  0 > } = object {",
    };
    EXPECT_EQ(translatedLines(2, version1), version1);
}

}  // namespace
}  // namespace vexil
