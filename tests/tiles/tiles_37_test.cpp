// Tiles mode in POV-Ray 3.7's language: the worked floor in both files, the
// unions of the grid at each count (one member an object, none left out),
// the edge shapes that a size of 0 leaves out, and names as typed.

#include "tiles/tile_run.h"
#include "tiles/typical_floor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

std::vector<std::string> linesFrom(const std::vector<std::string>& lines, std::size_t first)
{
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())),
                                    lines.end());
}

// Tile 2 by 1, radius .1, 3 across, 2 down, gap .05: totals 6.1 and 2.05,
// inner half sizes .9 and .4, centre 2.05 and .525.
TEST(Tiles37, WorkedFloorIncludeFile)
{
    const TileFiles files = writeTilesInMemory(tileSettings(typicalFloorSizes), SceneLanguage::version37);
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
    EXPECT_EQ(files.includeLines, expected);
    EXPECT_EQ(files.include, crLfText(expected));
}

std::vector<std::string> tileVariant37(const std::string& name, const std::string& texture)
{
    return {
        "#declare " + name + " =",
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
        "        texture { " + texture + " }",
        "}",
        "",
        "",
    };
}

std::vector<std::string> fixedTexture37(const std::string& declaration, const std::string& rgb,
                                        const std::vector<std::string>& finish)
{
    std::vector<std::string> lines = {declaration, "texture {", "    pigment { color rgb " + rgb + " }",
                                      "    finish {"};
    for (const std::string& value : finish) lines.push_back("      " + value);
    lines.push_back("    }");
    lines.push_back("}");
    return lines;
}

TEST(Tiles37, WorkedFloorDeclarationsFile)
{
    const TileFiles files = writeTilesInMemory(tileSettings(typicalFloorSizes), SceneLanguage::version37);
    std::vector<std::string> expected = {
        "// --- declared data needed for: floor.inc",
        "",
        "#declare S1 = sphere { <0, 0, 0>, 1 scale <.1, .1, .1> }",
        "#declare R1 = cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale <.9, .1, .1> }",
        "#declare U1 = cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale <.1, .4, .1> }",
        "",
    };
    const std::vector<std::string> tileFinish = {"ambient .2", "diffuse .6", "phong 1", "phong_size 70"};
    for (const auto& part :
         {fixedTexture37("#declare Tile_Texture1 =", "<.6, .5, .5>", tileFinish), std::vector<std::string>{""},
          fixedTexture37("#declare Tile_Texture2 =", "<.3, .5, .5>", tileFinish), std::vector<std::string>{""},
          fixedTexture37("#declare Grout_Texture =", "<.75, .85, .6>",
                         {"ambient .3", "diffuse .6", "phong .2", "phong_size 10"}),
          std::vector<std::string>{"", ""}, tileVariant37("B1", "Tile_Texture1"), tileVariant37("B2", "Tile_Texture2")})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(files.declarationLines, expected);
    EXPECT_EQ(files.declarations, crLfText(expected));
}

// The unions at each count: a row of one tile is an object; rows without
// tiles are left out, and the grid then holds the grout slab alone, an
// object too; a grid of one row is that row and the grout, a union.
TEST(Tiles37, UnionsFollowTheCounts)
{
    struct Case {
        int across, down;
        std::vector<std::string> structure;  // the grid's and the rows' openers and the rows' closers
        std::size_t tiles;
    };
    const std::vector<std::string> unionRow = {"  union {", "   }"}, objectRow = {"  object {", "   }"};
    auto rows = [](const std::vector<std::string>& first, std::vector<std::string> row, int count) {
        std::vector<std::string> lines = first;
        for (int i = 0; i < count; ++i) lines.insert(lines.end(), row.begin(), row.end());
        return lines;
    };
    const Case cases[] = {
        {3, 2, rows({"union {"}, unionRow, 2), 6},
        {2, 1, rows({"union {"}, unionRow, 1), 2},
        {1, 2, rows({"union {"}, objectRow, 2), 2},
        {1, 1, rows({"union {"}, objectRow, 1), 1},
        {0, 2, {"object {"}, 0},
        {-2, 2, {"object {"}, 0},
        {3, 0, {"object {"}, 0},
        {3, -1, {"object {"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " across, " << c.down << " down");
        TileSizes sizes = typicalFloorSizes;
        sizes.across = c.across;
        sizes.down = c.down;
        const TileFiles files = writeTilesInMemory(tileSettings(sizes), SceneLanguage::version37);
        std::vector<std::string> structure;
        for (const std::string& line : files.includeLines)
            if (line == "union {" || line == "object {" || line == "  union {" || line == "  object {" ||
                line == "   }")
                structure.push_back(line);
        EXPECT_EQ(structure, c.structure);
        EXPECT_EQ(tileObjectLines(files.includeLines).size(), c.tiles);
        // Whatever the counts: the grout slab, the centring, no bounding box.
        EXPECT_EQ(countRuns(files.includeLines, {"    // optional grout", "    object {"}), 1);
        EXPECT_EQ(files.includeLines.back(), "}");
        for (const std::string& line : files.includeLines) EXPECT_EQ(line.find("bounded_by"), std::string::npos);
    }
}

// One tile across and two down, spelled out: the rows are objects.
TEST(Tiles37, ARowOfOneTileIsAnObject)
{
    TileSizes sizes = typicalFloorSizes;
    sizes.across = 1;
    const TileFiles files = writeTilesInMemory(tileSettings(sizes), SceneLanguage::version37);
    EXPECT_EQ(linesFrom(files.includeLines, 7),
              (std::vector<std::string>{
                  "union {", "  object {", "    object { B1 translate <0, 0, 0> }", "   }", "  object {",
                  "    object { B2 translate <0, 1.05, 0> }", "   }", "    // optional grout", "    object {",
                  "       box { <-1, -1.025, -.05>, <1, 1.025, .05> translate <0, .525, .05> }",
                  "         texture { Grout_Texture }", "    }", "", "translate <0, -.525, 0>", "}"}));
}

// A radius of 0 leaves out the corner spheres and the edges with their uses:
// the tile is its flat core box, a union of one, so an object.
TEST(Tiles37, ARadiusOfZeroLeavesSharpEdges)
{
    const TileFiles files = writeTilesInMemory(tileSettings({2, 1, 0, 3, 2, .05f}), SceneLanguage::version37);
    const auto& lines = files.declarationLines;
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 2, lines.begin() + 5),
        (std::vector<std::string>{"// S1 is left out: it has a size of 0", "// R1 is left out: it has a size of 0",
                                  "// U1 is left out: it has a size of 0"}));
    EXPECT_EQ(countRuns(lines, {"#declare B1 =", "object {", "  object {", "    box { <-1, -.5, 0>, <1, .5, 0> }",
                                "  }", "        texture { Tile_Texture1 }", "}"}),
              1);
    EXPECT_EQ(countRuns(lines, {"#declare B2 =", "object {", "  object {"}), 1);
}

// A tile as wide and as high as twice its radius has edges of length 0: they
// are left out alone, and the corners stay, with the core a union of five.
TEST(Tiles37, EdgesOfLengthZeroAreLeftOut)
{
    const TileFiles files = writeTilesInMemory(tileSettings({1, 1, .5f, 2, 1, .05f}), SceneLanguage::version37);
    const auto& lines = files.declarationLines;
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 2, lines.begin() + 5),
        (std::vector<std::string>{"#declare S1 = sphere { <0, 0, 0>, 1 scale <.5, .5, .5> }",
                                  "// R1 is left out: it has a size of 0", "// U1 is left out: it has a size of 0"}));
    const std::vector<std::string> corner = {"    object { S1 translate <0, 0, 0> }"};
    EXPECT_EQ(countRuns(lines, {"object {", "  union {", "    box { <0, 0, -.5>, <0, 0, .5> }", corner[0], corner[0],
                                corner[0], corner[0], "  }"}),
              2);
}

// Each edge shape follows its own sizes: a size of 0 along any of its axes
// (an edge of length 0 where the tile is as wide or as high as twice the
// radius) leaves it out with its uses, and nothing else; a negative size,
// of the radius or of an inner half size, keeps its sign as in version 1,
// and the shape stays. The variant's core box keeps the signs too.
TEST(Tiles37, EachEdgeShapeFollowsItsOwnSizes)
{
    struct Case {
        float width, height, radius;
        std::vector<std::string> shapes;  // the lines of S1, R1 and U1
        std::string coreBox;
    };
    const std::string s1 = "#declare S1 = sphere { <0, 0, 0>, 1 scale ";
    const std::string r1 = "#declare R1 = cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale ";
    const std::string u1 = "#declare U1 = cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale ";
    auto out = [](const std::string& shape) { return "// " + shape + " is left out: it has a size of 0"; };
    const Case cases[] = {
        {1, 2, .5f, {s1 + "<.5, .5, .5> }", out("R1"), u1 + "<.5, .5, .5> }"}, "<0, -.5, -.5>, <0, .5, .5>"},
        {2, 1, .5f, {s1 + "<.5, .5, .5> }", r1 + "<.5, .5, .5> }", out("U1")}, "<-.5, 0, -.5>, <.5, 0, .5>"},
        {2,
         2,
         .5f,
         {s1 + "<.5, .5, .5> }", r1 + "<.5, .5, .5> }", u1 + "<.5, .5, .5> }"},
         "<-.5, -.5, -.5>, <.5, .5, .5>"},
        // Narrower than twice the radius: an inner half width of (1 - 1.5) / 2.
        {1,
         2,
         .75f,
         {s1 + "<.75, .75, .75> }", r1 + "<-.25, .75, .75> }", u1 + "<.75, .25, .75> }"},
         "<.25, -.25, -.75>, <-.25, .25, .75>"},
        // A negative radius: inner half sizes (2 + 1) / 2 and (1 + 1) / 2.
        {2,
         1,
         -.5f,
         {s1 + "<-.5, -.5, -.5> }", r1 + "<1.5, -.5, -.5> }", u1 + "<-.5, 1, -.5> }"},
         "<-1.5, -1, .5>, <1.5, 1, -.5>"},
        // A negative width: (-1 - .5) / 2.
        {-1,
         1,
         .25f,
         {s1 + "<.25, .25, .25> }", r1 + "<-.75, .25, .25> }", u1 + "<.25, .25, .25> }"},
         "<.75, -.25, -.25>, <-.75, .25, .25>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.height << ", radius " << c.radius);
        const TileFiles files = writeTilesInMemory(tileSettings({c.width, c.height, c.radius, 2, 1, .05f}),
                                                   SceneLanguage::version37);
        const auto& lines = files.declarationLines;
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5), c.shapes);
        const char* names[] = {"S1", "R1", "U1"};
        for (std::size_t shape = 0; shape < 3; ++shape) {
            const bool declared = c.shapes[shape].starts_with("#declare ");
            int uses = 0;
            for (const std::string& line : lines)
                uses += line.starts_with(std::string("    object { ") + names[shape] + " translate <");
            EXPECT_EQ(uses, !declared ? 0 : shape == 0 ? 8 : 4) << names[shape];
        }
        EXPECT_EQ(countRuns(lines, {"object {", "  union {", "    box { " + c.coreBox + " }"}), 2);
    }
}

// Names are the user's text: a "<" or a " translate <" in it stays, and so
// does a name of any length.
TEST(Tiles37, ObjectNamesStayAsTyped)
{
    for (const std::string& name : {std::string("a<b translate <1"), std::string(300, 'n')}) {
        SceneSettings settings = tileSettings({2, 1, .1f, 2, 1, .05f});
        settings.objectName = name;
        const TileFiles files = writeTilesInMemory(settings, SceneLanguage::version37);
        const std::vector<std::string> objects = tileObjectLines(files.includeLines);
        EXPECT_EQ(objects, (std::vector<std::string>{"    object { " + name + "1 translate <0, 0, 0> }",
                                                     "    object { " + name + "2 translate <2.05, 0, 0> }"}));
        EXPECT_EQ(countRuns(files.declarationLines, {"#declare " + name + "1 =", "object {"}), 1);
    }
}

}  // namespace
}  // namespace vexil
