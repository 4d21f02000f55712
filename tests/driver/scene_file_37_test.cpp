// The scene file in POV-Ray 3.7's language: the worked box array wall, whose
// camera stands at z = -27, its camera at the other extents, and file names
// as typed.

#include "driver/scene_file_37.h"
#include "support/test_files.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

OutputFileSet namesFor(const std::string& typed)
{
    SceneSettings settings;
    settings.fileName = typed;
    return buildOutputFileSet(settings);
}

SceneSettings boxArray()
{
    SceneSettings settings;
    settings.modeChoice = "a";
    return settings;
}

LayoutDimensions boxTotals(float x, float y)
{
    LayoutDimensions layout;
    layout.boxTotalX = x;
    layout.boxTotalY = y;
    return layout;
}

TEST(SceneFile37, WorkedWallScene)
{
    ChannelTable channels = memoryChannelTable();
    OutputFileSet files = namesFor("wall");
    openChannel(channels, 2, files.declarationFileName);
    writeSceneFile37(channels, {.settings = boxArray(), .files = files, .layout = boxTotals(9, 9)});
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
    EXPECT_EQ(crLfLines(channels.memoryFiles["wall.pov"]), expected);
    EXPECT_EQ(channels.memoryFiles["wall.pov"], crLfText(expected));
    EXPECT_FALSE(channels.openChannels[3]);
    EXPECT_TRUE(channels.openChannels[2]);
}

// The camera's distance is version 1's, written as a plain number: a
// negative extent puts it behind, a zero of either sign is 0.
TEST(SceneFile37, CameraAtEveryExtent)
{
    struct Case {
        LayoutDimensions layout;
        const char* line;
    };
    const Case cases[] = {
        {boxTotals(2, 9.5f), "  location <0, 0, -28.5>"},   {boxTotals(-1, -1), "  location <0, 0, 3>"},
        {boxTotals(0, 0), "  location <0, 0, 0>"},          {boxTotals(-0.0f, 0.0f), "  location <0, 0, 0>"},
        {boxTotals(1e-8f, 0), "  location <0, 0, -3E-08>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ChannelTable channels = memoryChannelTable();
        writeSceneFile37(channels, {.settings = boxArray(), .files = namesFor("edge"), .layout = c.layout});
        EXPECT_EQ(crLfLines(channels.memoryFiles["edge.pov"])[5], c.line);
    }
}

// The file names are the user's text, numbers and brackets included.
TEST(SceneFile37, FileNamesStayAsTyped)
{
    ChannelTable channels = memoryChannelTable();
    writeSceneFile37(channels, {.settings = boxArray(), .files = namesFor("a <1 2>.inc"), .layout = boxTotals(9, 9)});
    const std::vector<std::string> lines = crLfLines(channels.memoryFiles["a <1 2>.pov"]);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[2], "#include \"a <1 2>.dec\"");
    EXPECT_EQ(lines[16], "   #include \"a <1 2>.inc\"");
}

}  // namespace
}  // namespace vexil
