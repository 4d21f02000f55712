// The include file in the current language: the header names the language,
// composites become unions (objects for one member, left out for none),
// bounding boxes go, and vectors take commas. The version-1 lines are the
// worked examples of the tile and box grids.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/stage_support.h"

namespace vexil {
namespace {

const std::vector<std::string> tileHeader = {
    "/*           - Tiles generated with Vexil 0.1 -",
    "           3 Tiles across  2 Tiles down",
    "           Total Size: X= 6.1 Y= 2.05 Z= .2 ",
    "*/",
    "",
    "",
};

// Three across, two down, tile 2 by 1, radius .1, gap .05.
const std::vector<std::string> tileGrid = {
    "composite {",
    "  composite {",
    "    object { B1 translate < 0  0 0> }",
    "    object { B2 translate < 2.05  0 0> }",
    "    object { B1 translate < 4.1  0 0> }",
    "         bounded_by {",
    "         box { UnitBox scale < 3.0805  .505  .101 >  translate < 2.05  0 0 > }  ",
    "         }",
    "   }",
    "  composite {",
    "    object { B2 translate < 0  1.05 0> }",
    "    object { B1 translate < 2.05  1.05 0> }",
    "    object { B2 translate < 4.1  1.05 0> }",
    "         bounded_by {",
    "         box { UnitBox scale < 3.0805  .505  .101 >  translate < 2.05  1.05 0 > }  ",
    "         }",
    "   }",
    "    // optional grout",
    "    object {",
    "       box { UnitBox scale < 3.05  1.025  .05 >  translate < 2.05  .525  .05 > }  ",
    "         texture { Grout_Texture }",
    "    }",
    "",
    "         bounded_by {",
    "         box { UnitBox scale < 3.0805  1.03525  .101 >  translate < 2.05  .525 0 > }  ",
    "         }",
    "translate <-2.05 -.525 0>",
    "}",
};

// The first list is taken by value, so the shared header stays unchanged for the next test.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(IncludeLines, TileGridOfTheWorkedExample)
{
    // Both rows hold 3 tiles, and the grid holds 2 rows and the grout slab, so all three
    // composites stay unions. The slab's box is a member and not a bounding box, so it is kept and
    // written by its corners: half sizes 3.05, 1.025 and .05 become <-3.05, -1.025, -.05> and
    // <3.05, 1.025, .05>, with the translate after them.
    const std::vector<std::string> expected = {
        "/*           - Tiles generated with Vexil 0.1 -",
        "           3 Tiles across  2 Tiles down",
        "           Total Size: X= 6.1 Y= 2.05 Z= .2 ",
        "           Scene language: POV-Ray 3.7",
        "*/",
        "",
        "",
        "union {",
        "  union {",
        "    object { B1 translate <0, 0, 0> }",
        "    object { B2 translate <2.05, 0, 0> }",
        "    object { B1 translate <4.1, 0, 0> }",
        "   }",
        "  union {",
        "    object { B2 translate <0, 1.05, 0> }",
        "    object { B1 translate <2.05, 1.05, 0> }",
        "    object { B2 translate <4.1, 1.05, 0> }",
        "   }",
        "    // optional grout",
        "    object {",
        "       box { <-3.05, -1.025, -.05>, <3.05, 1.025, .05> translate <2.05, .525, .05> }",
        "         texture { Grout_Texture }",
        "    }",
        "",
        "translate <-2.05, -.525, 0>",
        "}",
    };
    EXPECT_EQ(translatedLines(1, joined(tileHeader, tileGrid), {true, 3, 2, 0}), expected);
}

// Counts of 0 or less make no element; an empty row empties its layer, and
// so on out, and the tile grid keeps its grout slab.
TEST(UnionMembers, FollowTheCounts)
{
    // The outline is given as tiles or not, then the counts across, down and deep; the three
    // numbers after it are the expected members of the grid, of a layer and of a row.
    struct Case {
        GridOutline outline;
        std::int64_t grid, layer, row;
    };
    // For tiles the grid has its rows plus one slab: 3 across and 2 down give 2 + 1 = 3, and no
    // rows still give 1. For boxes the grid has its layers, or 0 when a layer is empty: 2 across,
    // 0 down and 3 deep give 0. Inner counts ignore the outer ones, so a row keeps its 3 when the
    // count down is -1.
    const Case cases[] = {
        {{true, 3, 2, 0}, 3, 2, 3},  {{true, 0, 2, 0}, 1, 0, 0},    {{true, -2, 2, 0}, 1, 0, 0},
        {{true, 3, -1, 0}, 1, 0, 3}, {{false, 2, 2, 1}, 1, 2, 2},   {{false, 2, 0, 3}, 0, 0, 2},
        {{false, -1, 2, 2}, 0, 0, 0}, {{false, 2, 2, -5}, 0, 2, 2}, {{false, 1, 1, 1}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        // The outline is printed with a failure, since the cases carry no names.
        SCOPED_TRACE(testing::Message() << c.outline.tiles << " " << c.outline.across << " " << c.outline.down << " "
                                        << c.outline.deep);
        EXPECT_EQ(unionMembers(c.outline, GridUnion::grid), c.grid);
        EXPECT_EQ(unionMembers(c.outline, GridUnion::layer), c.layer);
        EXPECT_EQ(unionMembers(c.outline, GridUnion::row), c.row);
    }
}

// A union of one member is an object; a row without tiles is left out, and
// the grid then holds the grout slab alone.
TEST(IncludeLines, TileUnionsFollowTheCounts)
{
    // The slab's own lines are left out of this input, yet the grid is still expected to be a
    // union: the word follows the outline's count, 2 rows + 1 slab = 3, and not the members found
    // in the text. The rows, with one tile, become objects.
    const std::vector<std::string> oneTileRows = {
        "composite {",
        "  composite {",
        "    object { B1 translate < 0  0 0> }",
        "         bounded_by {",
        "         box { UnitBox scale < 1.01  .505  .101 >  translate < 0  0 0 > }  ",
        "         }",
        "   }",
        "  composite {",
        "    object { B2 translate < 0  1.05 0> }",
        "         bounded_by {",
        "         box { UnitBox scale < 1.01  .505  .101 >  translate < 0  1.05 0 > }  ",
        "         }",
        "   }",
        "    // optional grout",
        "}",
    };
    auto lines = translatedLines(1, joined(tileHeader, oneTileRows), {true, 1, 2, 0});
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()),
              (std::vector<std::string>{"union {", "  object {", "    object { B1 translate <0, 0, 0> }", "   }",
                                        "  object {", "    object { B2 translate <0, 1.05, 0> }", "   }",
                                        "    // optional grout", "}"}));

    // These rows hold nothing but a bounding box. They must vanish with their opening and closing
    // lines, because a union left without members would remain otherwise.
    const std::vector<std::string> emptyRows = {
        "composite {",
        "  composite {",
        "         bounded_by {",
        "         box { UnitBox scale < 0  .505  .101 >  translate < 0  0 0 > }  ",
        "         }",
        "   }",
        "  composite {",
        "         bounded_by {",
        "         box { UnitBox scale < 0  .505  .101 >  translate < 0  1.05 0 > }  ",
        "         }",
        "   }",
        "    // optional grout",
        "}",
    };
    // With 0 across, no row counts as a member, so the grid has 0 + 1 = 1 and opens as an object.
    lines = translatedLines(1, joined(tileHeader, emptyRows), {true, 0, 2, 0});
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()),
              (std::vector<std::string>{"object {", "    // optional grout", "}"}));
}

// Two across, two down, one deep, boxes of 4 with gap 1, random textures.
const std::vector<std::string> boxGrid = {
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

TEST(IncludeLines, BoxGridOfTheWorkedExample)
{
    // One layer: the grid is an object around it.
    const std::vector<std::string> expected = {
        "",
        "object {",
        " union {",
        "   union {",
        "     object { Cube1 texture { CubeTex1 } translate <0, 0, 0> }",
        "     object { Cube2 texture { CubeTex2 } translate <5, 0, 0> }",
        "     }",
        "   union {",
        "     object { Cube1 texture { CubeTex3 } translate <0, 5, 0> }",
        "     object { Cube2 texture { CubeTex4 } translate <5, 5, 0> }",
        "     }",
        "",
        "   }",
        "",
        "translate <-2.5, -2.5, 0>",
        "}",
    };
    // The outline has 2 across, 2 down and 1 deep, so a row has 2 members, the layer 2 and the
    // grid 1. Only the outermost composite therefore turns into an object.
    auto lines = translatedLines(1, joined(tileHeader, boxGrid), {false, 2, 2, 1});
    // The skipped 7 lines include the header's two blank ones, so the blank that opens the
    // expected list is the grid's own. The blanks before removed bounding boxes stay as well.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()), expected);
}

// Without a single box the file still holds one object, which draws nothing.
TEST(IncludeLines, BoxGridWithoutBoxesIsAnObjectThatDrawsNothing)
{
    const std::vector<std::string> noLayer = {
        "",
        "composite {",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545  4.545 -1.01 >  translate < 2.5  2.5 -1 > }  ",
        "         }",
        "translate <-2.5 -2.5  1 >",
        "}",
    };
    // A depth of 0 gives the grid no layer, although its rows would have boxes.
    auto lines = translatedLines(1, joined(tileHeader, noLayer), {false, 2, 2, 0});
    // The inside of plane { x, -1 } is where x is below -1, and that of plane { -x, -1 } is where
    // x is above 1. No point is in both, so the intersection is valid but empty, and the object
    // still has something to hold for its translate.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()),
              (std::vector<std::string>{"", "object {", "  intersection { plane { x, -1 } plane { -x, -1 } }",
                                        "translate <-2.5, -2.5, 1>", "}"}));

    // Rows without boxes leave their layer out, and the grid empty.
    const std::vector<std::string> emptyLayer = {
        "",
        "composite {",
        " composite {",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545 -1.01  2.02 >  translate < 2.5 -1  0 > }  ",
        "         }",
        "   }",
        "",
        "         bounded_by {",
        "         box { UnitBox scale < 4.545 -1.01  2.02 >  translate < 2.5 -1  0 > }  ",
        "         }",
        "translate <-2.5  1  0 >",
        "}",
    };
    // The depth is 1, but 0 down leaves that layer without rows, so the grid counts 0 members and
    // gets the empty intersection too.
    lines = translatedLines(1, joined(tileHeader, emptyLayer), {false, 2, 0, 1});
    // The blank inside the layer goes with it, while the one before the grid's own bounding box
    // stays. That leaves a single blank between the intersection and the translate.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.end()),
              (std::vector<std::string>{"", "object {", "  intersection { plane { x, -1 } plane { -x, -1 } }", "",
                                        "translate <-2.5, 1, 0>", "}"}));
}

// The name is the user's text: a "<" or a " translate <" in it is left
// alone, and so is a name of any length.
TEST(IncludeLines, ObjectNamesStayAsTyped)
{
    const std::string longName(300, 'n');
    // The first name itself contains " translate <1", so only the last " translate <" on the line
    // starts the vector. In "<-1E-08-.4 0>" a minus sign stands where a blank would separate the
    // numbers: the minus after E belongs to the exponent, and the next one begins -.4.
    auto lines = translatedLines(1, joined(tileHeader, {"composite {", "  composite {",
                                                        "    object { a<b translate <1 translate < 0  1.05 0> }",
                                                        "    object { " + longName + " translate <-1E-08-.4 0> }",
                                                        "   }", "}"}),
                                 {true, 2, 1, 0});
    // Seven header lines and the six grid lines make 13. The check comes first because the indexes
    // below would otherwise reach past a shorter list; the two objects are at 7 + 2 = 9 and 7 + 3
    // = 10.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[9], "    object { a<b translate <1 translate <0, 1.05, 0> }");
    EXPECT_EQ(lines[10], "    object { " + longName + " translate <-1E-08, -.4, 0> }");
}

}  // namespace
}  // namespace vexil
