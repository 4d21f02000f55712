// The scene file in the current language: the worked box array wall, whose
// camera stands at z = -27.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/stage_support.h"

namespace vexil {
namespace {

// Both tests feed these 19 lines to the translation, and FileNamesStayAsTyped replaces entries 1
// and 15 by index, so a line inserted above either one moves its edits to the wrong place.
const std::vector<std::string> wallScene = {
    "#include \"shapes.inc\"",
    "#include \"wall.dec\"",
    "",
    "camera {",
    "  location <0 0 -27 >",
    "  direction <0 0 2>",
    "  up <0 1 0>",
    "  right <1.333 0 0>",
    "  look_at <0 0 0>",
    "}",
    "",
    "object { light_source { <-100000 100000 -100000> color red 1 green 1 blue 1 }}",
    "object { light_source { <200000 5000 -500000> color red 1 green 1 blue 1 }}",
    "",
    "composite {",
    "   #include \"wall.inc\"",
    "   rotate <0 30 0>",
    "   rotate <30 0 0>",
    "}",
};

TEST(SceneLines, WorkedWallScene)
{
    // The shapes.inc line gives way to two header lines, each light loses its object wrapper and
    // gets its colour as one rgb vector, and composite becomes object.
    const std::vector<std::string> expected = {
        "#version 3.7;",
        "global_settings { assumed_gamma 2.2 }",
        "#include \"wall.dec\"",
        "",
        "camera {",
        "  location <0, 0, -27>",
        "  direction <0, 0, 2>",
        "  up <0, 1, 0>",
        "  right <1.333, 0, 0>",
        "  look_at <0, 0, 0>",
        "}",
        "",
        "light_source { <-100000, 100000, -100000> color rgb <1, 1, 1> }",
        "light_source { <200000, 5000, -500000> color rgb <1, 1, 1> }",
        "",
        "object {",
        "   #include \"wall.inc\"",
        "   rotate <0, 30, 0>",
        "   rotate <30, 0, 0>",
        "}",
    };
    // Channel 3 carries the scene file, so its number selects the scene rules.
    EXPECT_EQ(translatedLines(3, wallScene), expected);
}

// The file names are the user's text, numbers and brackets included.
TEST(SceneLines, FileNamesStayAsTyped)
{
    auto scene = wallScene;
    // The brackets look like a vector that would otherwise get commas.
    scene[1] = "#include \"a <1 2>.dec\"";
    // Here the name holds the very text that opens a composite block.
    scene[15] = "   #include \"composite {.inc\"";
    auto lines = translatedLines(3, scene);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[2], scene[1]);
    EXPECT_EQ(lines[16], scene[15]);
}

}  // namespace
}  // namespace vexil
