// Box arrays in POV-Ray 3.7's language: the worked grid, its unions at each
// count (one member an object, none left out, a grid without boxes an object
// that draws nothing), the variants of each kind with the edge shapes that a
// size of 0 leaves out, and names as typed.

#include "boxes/box_run.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

const std::string emptyObjectLine = "intersection { plane { x, -1 } plane { -x, -1 } }";

std::vector<std::string> gridLines(const BoxRun& run)
{
    const std::vector<std::string> lines = linesOf(run.includeBytes);
    EXPECT_GE(lines.size(), 7u);
    EXPECT_EQ(lines.size() >= 4 ? lines[3] : "", "           Scene language: POV-Ray 3.7");
    return std::vector<std::string>(lines.begin() + std::min<std::ptrdiff_t>(7, std::ssize(lines)), lines.end());
}

// Boxes of 4, gap 1, two across, two down, one deep, random textures: the
// grid of one layer is an object around it.
TEST(Boxes37, WorkedGridWithRandomTextures)
{
    SceneSettings settings = cubeSettings();
    settings.objectName = "Cube";
    settings.randomTextures = "Y";
    const BoxRun run = runBoxArray(settings, SceneLanguage::version37);
    ASSERT_TRUE(run.includeClosed);
    EXPECT_TRUE(run.declarationsOpen);
    EXPECT_EQ(linesOf(run.includeBytes), (std::vector<std::string>{
                                             "/*           - Boxes generated with Vexil 0.1 -",
                                             "           2 Box(es) across  2 Box(es) down 1 Arrays deep",
                                             "           Total Size: X= 9 Y= 9 Z= 4 ",
                                             "           Scene language: POV-Ray 3.7",
                                             "*/",
                                             "",
                                             "",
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
                                         }));
}

// Without a single box the file still holds one object, which draws nothing;
// rows without boxes leave their layer out, all but the empty line after it.
TEST(Boxes37, AGridWithoutBoxesIsAnObjectThatDrawsNothing)
{
    SceneSettings noLayer = cubeSettings();
    noLayer.countDeep = 0;
    EXPECT_EQ(gridLines(runBoxArray(noLayer, SceneLanguage::version37)),
              (std::vector<std::string>{"", "object {", "  " + emptyObjectLine, "translate <-2.5, -2.5, 2.5>", "}"}));

    SceneSettings noRow = cubeSettings();
    noRow.countDown = 0;
    EXPECT_EQ(gridLines(runBoxArray(noRow, SceneLanguage::version37)),
              (std::vector<std::string>{"", "object {", "  " + emptyObjectLine, "", "translate <-2.5, 2.5, 0>", "}"}));
}

TEST(Boxes37, UnionsFollowTheCounts)
{
    struct Case {
        int across, down, deep;
        std::vector<std::string> structure;  // openers and closers of the grid, its layers and rows
        std::size_t boxes;
    };
    const std::vector<std::string> twoRows = {"   union {", "     }", "   union {", "     }"};
    auto layer = [](const std::string& opener, const std::vector<std::string>& rows) {
        std::vector<std::string> lines = {opener};
        lines.insert(lines.end(), rows.begin(), rows.end());
        lines.push_back("   }");
        return lines;
    };
    auto grid = [](const std::string& opener, const std::vector<std::vector<std::string>>& layers) {
        std::vector<std::string> lines = {opener};
        for (const auto& l : layers) lines.insert(lines.end(), l.begin(), l.end());
        return lines;
    };
    const std::vector<std::string> empty = {"object {", "  " + emptyObjectLine};
    const Case cases[] = {
        {2, 2, 1, grid("object {", {layer(" union {", twoRows)}), 4},
        {2, 2, 2, grid("union {", {layer(" union {", twoRows), layer(" union {", twoRows)}), 8},
        {1, 1, 1, grid("object {", {layer(" object {", {"   object {", "     }"})}), 1},
        {2, 1, 1, grid("object {", {layer(" object {", {"   union {", "     }"})}), 2},
        {1, 2, 1, grid("object {", {layer(" union {", {"   object {", "     }", "   object {", "     }"})}), 2},
        {2, 0, 3, empty, 0},
        {-1, 2, 2, empty, 0},
        {0, 2, 2, empty, 0},
        {2, 2, -5, empty, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " across, " << c.down << " down, " << c.deep << " deep");
        SceneSettings settings = cubeSettings();
        settings.countAcross = static_cast<std::int16_t>(c.across);
        settings.countDown = static_cast<std::int16_t>(c.down);
        settings.countDeep = static_cast<std::int16_t>(c.deep);
        const std::vector<std::string> lines = gridLines(runBoxArray(settings, SceneLanguage::version37));
        std::vector<std::string> structure;
        std::size_t boxes = 0;
        for (const std::string& line : lines) {
            if (line.starts_with("     object { "))
                ++boxes;
            else if (line.ends_with(" {") || line == "     }" || line == "   }" || line == "  " + emptyObjectLine)
                structure.push_back(line);
        }
        EXPECT_EQ(structure, c.structure);
        EXPECT_EQ(boxes, c.boxes);
        for (const std::string& line : lines) EXPECT_EQ(line.find("bounded_by"), std::string::npos);
    }
}

std::vector<std::string> declarationLines(const SceneSettings& settings)
{
    const BoxRun run = runBoxArray(settings, SceneLanguage::version37);
    EXPECT_TRUE(run.declarationsOpen);
    return linesOf(run.declarationBytes);
}

SceneSettings boxSettings(const std::string& kind, float width, float height, float depth, float radius)
{
    SceneSettings settings = cubeSettings();
    settings.boxKind = kind;
    settings.boxWidth = width;
    settings.boxHeight = height;
    settings.boxDepth = depth;
    settings.edgeRadius = radius;
    return settings;
}

int countRuns(const std::vector<std::string>& lines, const std::vector<std::string>& run)
{
    int found = 0;
    for (std::size_t start = 0; start + run.size() <= lines.size(); ++start)
        if (std::equal(run.begin(), run.end(), lines.begin() + static_cast<std::ptrdiff_t>(start))) ++found;
    return found;
}

// A box 3 by 3 by 5 with radius .5: half sizes 1.5, 1.5 and 2.5, inner half
// sizes 1, 1 and 2. The heading, the four edge shapes, the first texture and
// the first variant, whole.
TEST(Boxes37, RoundedBoxDeclarations)
{
    const std::vector<std::string> lines = declarationLines(boxSettings("r", 3, 3, 5, .5f));
    const std::vector<std::string> expected = {
        "// --- declared data needed for: cube.inc",
        "",
        "#declare S1 = sphere { <0, 0, 0>, 1 scale <.5, .5, .5> }",
        "#declare X1 = cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale <1, .5, .5> }",
        "#declare Y1 = cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale <.5, 1, .5> }",
        "#declare Z1 = cylinder { <0, 0, -1>, <0, 0, 1>, 1 scale <.5, .5, 2> }",
        "",
        "#declare Box_Texture1 =",
        "texture {",
        "    pigment { color rgb <.6, .5, .5> }",
        "    finish {",
        "      ambient .2",
        "      diffuse .6",
        "      phong 1",
        "      phong_size 70",
        "    }",
        "}",
        "",
        "#declare Box_Texture2 =",
        "texture {",
        "    pigment { color rgb <.3, .5, .5> }",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + std::ssize(expected)), expected);
    EXPECT_EQ(countRuns(lines, {"#declare B1 =",
                                "object {",
                                "  union {",
                                "    box { <-1, -1, -2.5>, <1, 1, 2.5> }",
                                "    box { <-1.5, -1, -2>, <1.5, 1, 2> }",
                                "    box { <-1, -1.5, -2>, <1, 1.5, 2> }",
                                "    object { S1 translate <-1, 1, -2> }",
                                "    object { S1 translate <-1, -1, -2> }",
                                "    object { S1 translate <1, 1, -2> }",
                                "    object { S1 translate <1, -1, -2> }",
                                "    object { S1 translate <-1, 1, 2> }",
                                "    object { S1 translate <-1, -1, 2> }",
                                "    object { S1 translate <1, 1, 2> }",
                                "    object { S1 translate <1, -1, 2> }",
                                "    object { X1 translate <0, 1, -2> }",
                                "    object { X1 translate <0, -1, -2> }",
                                "    object { X1 translate <0, 1, 2> }",
                                "    object { X1 translate <0, -1, 2> }",
                                "    object { Y1 translate <-1, 0, -2> }",
                                "    object { Y1 translate <1, 0, -2> }",
                                "    object { Y1 translate <-1, 0, 2> }",
                                "    object { Y1 translate <1, 0, 2> }",
                                "    object { Z1 translate <-1, 1, 0> }",
                                "    object { Z1 translate <-1, -1, 0> }",
                                "    object { Z1 translate <1, 1, 0> }",
                                "    object { Z1 translate <1, -1, 0> }",
                                "  }",
                                "        texture { Box_Texture1 }",
                                "}",
                                "",
                                ""}),
              1);
    EXPECT_EQ(countRuns(lines, {"  }", "        texture { Box_Texture2 }", "}", "", ""}), 1);
}

// The variants' members at the boundaries of a size of 0.
TEST(Boxes37, WhatASizeOfZeroLeavesOut)
{
    // An edge of length 0 (a frame as wide as twice its radius): X1 is left
    // out alone; the corners and the other edges stay, a union.
    std::vector<std::string> lines = declarationLines(boxSettings("f", 1, 2, 2, .5f));
    EXPECT_EQ(countRuns(lines, {"#declare S1 = sphere { <0, 0, 0>, 1 scale <.5, .5, .5> }",
                                "// X1 is left out: it has a size of 0",
                                "#declare Y1 = cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale <.5, .5, .5> }"}),
              1);
    EXPECT_EQ(countRuns(lines, {"#declare B1 =", "object {", "  union {", "    object { S1 translate <0, .5, -.5> }"}),
              1);
    for (const std::string& line : lines) EXPECT_EQ(line.find("object { X1"), std::string::npos) << line;

    // A frame of radius 0 has no piece left: an object that draws nothing.
    lines = declarationLines(boxSettings("f", 2, 2, 2, 0));
    EXPECT_EQ(countRuns(lines, {"// S1 is left out: it has a size of 0", "// X1 is left out: it has a size of 0",
                                "// Y1 is left out: it has a size of 0", "// Z1 is left out: it has a size of 0"}),
              1);
    EXPECT_EQ(countRuns(lines, {"#declare B1 =", "object {", "  object {", "    " + emptyObjectLine, "  }",
                                "        texture { Box_Texture1 }", "}"}),
              1);

    // A rounded box of radius 0 keeps its three body boxes: still a union.
    lines = declarationLines(boxSettings("r", 2, 2, 2, 0));
    EXPECT_EQ(countRuns(lines, {"#declare B2 =", "object {", "  union {", "    box { <-1, -1, -1>, <1, 1, 1> }",
                                "    box { <-1, -1, -1>, <1, 1, 1> }", "    box { <-1, -1, -1>, <1, 1, 1> }", "  }"}),
              1);
}

// Each edge shape follows its own sizes: an edge of length 0 along each axis
// in turn (that side twice the radius) leaves that shape out with its four
// uses, and nothing else; all three at once leave the corners alone, still a
// union. A negative size, of the radius or of an inner half size, keeps its
// sign as in version 1, and the shape stays. The first member of the union
// keeps the signs too.
TEST(Boxes37, EachEdgeShapeFollowsItsOwnSizes)
{
    struct Case {
        const char* kind;
        float width, height, depth, radius;
        std::vector<std::string> shapes;  // the lines of S1, X1, Y1 and Z1
        std::string firstMember;          // the line after the variant's "  union {"
    };
    const std::string s1 = "#declare S1 = sphere { <0, 0, 0>, 1 scale ";
    const std::string x1 = "#declare X1 = cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale ";
    const std::string y1 = "#declare Y1 = cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale ";
    const std::string z1 = "#declare Z1 = cylinder { <0, 0, -1>, <0, 0, 1>, 1 scale ";
    auto out = [](const std::string& shape) { return "// " + shape + " is left out: it has a size of 0"; };
    const std::string half = "<.5, .5, .5> }";
    const Case cases[] = {
        {"r",
         1,
         2,
         3,
         .5f,
         {s1 + half, out("X1"), y1 + half, z1 + "<.5, .5, 1> }"},
         "    box { <0, -.5, -1.5>, <0, .5, 1.5> }"},
        {"r",
         2,
         1,
         3,
         .5f,
         {s1 + half, x1 + half, out("Y1"), z1 + "<.5, .5, 1> }"},
         "    box { <-.5, 0, -1.5>, <.5, 0, 1.5> }"},
        {"r",
         2,
         3,
         1,
         .5f,
         {s1 + half, x1 + half, y1 + "<.5, 1, .5> }", out("Z1")},
         "    box { <-.5, -1, -.5>, <.5, 1, .5> }"},
        {"r",
         2,
         3,
         4,
         .5f,
         {s1 + half, x1 + half, y1 + "<.5, 1, .5> }", z1 + "<.5, .5, 1.5> }"},
         "    box { <-.5, -1, -2>, <.5, 1, 2> }"},
        {"f", 1, 1, 1, .5f, {s1 + half, out("X1"), out("Y1"), out("Z1")}, "    object { S1 translate <0, 0, 0> }"},
        // Narrower than twice the radius: an inner half width of (1 - 1.5) / 2.
        {"r",
         1,
         2,
         3,
         .75f,
         {s1 + "<.75, .75, .75> }", x1 + "<-.25, .75, .75> }", y1 + "<.75, .25, .75> }", z1 + "<.75, .75, .75> }"},
         "    box { <.25, -.25, -1.5>, <-.25, .25, 1.5> }"},
        // A negative radius: inner half sizes (2 + 1) / 2, (1 + 1) / 2 and (3 + 1) / 2.
        {"f",
         2,
         1,
         3,
         -.5f,
         {s1 + "<-.5, -.5, -.5> }", x1 + "<1.5, -.5, -.5> }", y1 + "<-.5, 1, -.5> }", z1 + "<-.5, -.5, 2> }"},
         "    object { S1 translate <-1.5, 1, -2> }"},
        // A negative width and depth: (-1 - .5) / 2 and (-3 - .5) / 2.
        {"r",
         -1,
         2,
         -3,
         .25f,
         {s1 + "<.25, .25, .25> }", x1 + "<-.75, .25, .25> }", y1 + "<.25, .75, .25> }", z1 + "<.25, .25, -1.75> }"},
         "    box { <.75, -.75, 1.5>, <-.75, .75, -1.5> }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.width << " by " << c.height << " by " << c.depth
                                        << ", radius " << c.radius);
        const std::vector<std::string> lines = declarationLines(
            boxSettings(c.kind, c.width, c.height, c.depth, c.radius));
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 6), c.shapes);
        const char* names[] = {"S1", "X1", "Y1", "Z1"};
        for (std::size_t shape = 0; shape < 4; ++shape) {
            const bool declared = c.shapes[shape].starts_with("#declare ");
            int uses = 0;
            for (const std::string& line : lines)
                uses += line.starts_with(std::string("    object { ") + names[shape] + " translate <");
            EXPECT_EQ(uses, !declared ? 0 : shape == 0 ? 16 : 8) << names[shape];
        }
        EXPECT_EQ(countRuns(lines, {"object {", "  union {", c.firstMember}), 2);
    }
}

// Plain boxes by their corners, spheres as the sphere primitive; a sphere
// with a size of 0 leaves an object that draws nothing.
TEST(Boxes37, PlainBoxAndSphereVariants)
{
    struct Case {
        std::string kind;
        float width, height, depth;
        std::string shape;
    };
    const Case cases[] = {
        {"b", 4, 4, -1, "   box { <-2, -2, .5>, <2, 2, -.5> }"},
        {"B", 4, 0, 1, "   box { <-2, 0, -.5>, <2, 0, .5> }"},
        {"b", -4, 4, 1, "   box { <2, -2, -.5>, <-2, 2, .5> }"},
        {"q", 4, 4, 1, "   sphere { <0, 0, 0>, 1 scale <2, 2, .5> }"},
        // A sphere of size 0 along each axis in turn draws nothing; a negative
        // size keeps its sign, as in version 1.
        {"Q", 0, 4, 1, "   " + emptyObjectLine},
        {"Q", 4, 0, 1, "   " + emptyObjectLine},
        {"q", 4, 4, 0, "   " + emptyObjectLine},
        {"q", -4, 4, -1, "   sphere { <0, 0, 0>, 1 scale <-2, 2, -.5> }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.shape);
        const std::vector<std::string> lines = declarationLines(boxSettings(c.kind, c.width, c.height, c.depth, .5f));
        EXPECT_EQ(countRuns(lines, {"#declare B1 = object {", c.shape, "        texture { Box_Texture1 }", "}", ""}),
                  1);
        EXPECT_EQ(
            countRuns(lines, {"#declare B2 = object {", c.shape, "        texture { Box_Texture2 }", "}", "", ""}), 1);
        // No edge shapes for these kinds.
        EXPECT_EQ(lines[2], "");
    }

    // With random textures the variants wear none.
    SceneSettings textured = boxSettings("q", 4, 4, 1, .5f);
    textured.randomTextures = "y";
    EXPECT_EQ(countRuns(declarationLines(textured),
                        {"#declare B1 = object {", "   sphere { <0, 0, 0>, 1 scale <2, 2, .5> }", "}", ""}),
              1);
}

// Names are the user's text: one that reads like an edge shape's declaration
// is written as it stands.
TEST(Boxes37, VariantNamesStayAsTyped)
{
    SceneSettings settings = boxSettings("b", 4, 4, 4, .5f);
    settings.objectName = "S1 = quadric { Sphere scale <1 =";
    const std::vector<std::string> lines = declarationLines(settings);
    EXPECT_EQ(countRuns(lines, {"#declare S1 = quadric { Sphere scale <1 =1 = object {",
                                "   box { <-2, -2, -2>, <2, 2, 2> }"}),
              1);
}

}  // namespace
}  // namespace vexil
